/*
 * Builds a row of sprite copies under one object, with a collider spanning the row, and later
 * sends the copies to places of their own. SpawnItems fills rendObjects, and PlaceItems pairs that
 * list with childPositions by index, so the order of the two lists decides which sprite flies
 * where. Callbacks on arrival do the optional fading and shrinking and report to the caller.
 */
#include "gameplay/CommonDragAndDropSystem/MultipleItemsHolder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/time/Tweens.h"

namespace CommonDragAndDropSystem {

using namespace engine;

ENGINE_COMPONENT(MultipleItemsHolder, "MultipleItemsHolder");

void MultipleItemsHolder::Describe(Fields<MultipleItemsHolder>& fields) {
    fields.Add("rendObjects", &MultipleItemsHolder::rendObjects);
    fields.Add("childPositions", &MultipleItemsHolder::childPositions);
    fields.Add("boxCollider2D", &MultipleItemsHolder::boxCollider2D);
    fields.Add("takeFinalRotation", &MultipleItemsHolder::takeFinalRotation);
    fields.Add("takeFinalScale", &MultipleItemsHolder::takeFinalScale);
    fields.Add("fadeAtFinal", &MultipleItemsHolder::fadeAtFinal);
    fields.Add("scaleAtFinal", &MultipleItemsHolder::scaleAtFinal);
    fields.Add("itemFadeTime", &MultipleItemsHolder::itemFadeTime);
    fields.Add("itemScaleTime", &MultipleItemsHolder::itemScaleTime);
    fields.Add("spacingWhenThreeElements", &MultipleItemsHolder::spacingWhenThreeElements);
    fields.Add("spacingWhenTwoElements", &MultipleItemsHolder::spacingWhenTwoElements);
}

void MultipleItemsHolder::SpawnItems(Sprite& itemTemplate, int count) {
    const float gap = count < 2 ? 0 : count == 2 ? spacingWhenTwoElements : spacingWhenThreeElements;
    const Vec2 itemSize = itemTemplate.bounds().size();
    // The gap after the last sprite is taken off again: three sprites of width 1 with a gap of 0.2
    // give 1.2 * 3 - 0.2 = 3.4.
    const float rowWidth = (gap + itemSize.x) * static_cast<float>(count) - gap;

    if (!boxCollider2D) boxCollider2D = object().Get<BoxCollider>();
    if (!boxCollider2D) boxCollider2D = &object().Add<BoxCollider>();
    // Dividing by the scale cancels the object's own scaling of the collider: at scale 2, a row of
    // 3.4 needs a size of 1.7.
    boxCollider2D->size = Vec2(rowWidth, itemSize.y) / transform().scale.x;
    itemsCount = count;

    for (int i = 0; i < count; ++i) {
        Object& copy = itemTemplate.object().Copy();
        copy.SetParent(&object());
        rendObjects.emplace_back(copy.Require<Sprite>());
    }
    const Vec3 centre = transform().position();
    // Starts at the centre of the leftmost sprite: a row of 3.4 with sprites of width 1 puts them
    // at -1.2, 0 and 1.2 from the middle.
    float x = centre.x - rowWidth / 2 + itemSize.x / 2;
    for (const Ref<Sprite>& carried : rendObjects) {
        carried->transform().SetPosition({x, centre.y, 0});
        x += itemSize.x + gap;
    }
    SetObjectsLayer(1);
}

void MultipleItemsHolder::PlaceItems(const std::function<void()>& actionWhenComplete, float duration, Ease ease) {
    for (size_t i = 0; i < rendObjects.size(); ++i) {
        const Ref<Sprite> carried = rendObjects[i];
        // Needs a place for this index: at() throws std::out_of_range when there are fewer places
        // than sprites.
        const Ref<Object> place = childPositions.at(i);
        if (takeFinalRotation) tween::Turn(carried->object(), place->worldAngle(), duration);
        if (takeFinalScale) tween::Scale(carried->object(), place->scale.x, duration);
        // The callback outlives this call, so it captures copies of the references and of the
        // action.
        tween::Move(carried->object(), place->position(), duration).Eased(ease).Then(this, [=, this] {
            if (fadeAtFinal) tween::Fade(*carried, 0, itemFadeTime);
            if (scaleAtFinal) tween::Scale(carried->object(), 0.f, itemScaleTime);
            place->scale = Vec3(0);
            if (actionWhenComplete) actionWhenComplete();
        });
    }
}

void MultipleItemsHolder::SetObjectsLayer(int layerOrder) {
    for (const Ref<Sprite>& carried : rendObjects) carried->order = layerOrder;
}

}  // namespace CommonDragAndDropSystem
