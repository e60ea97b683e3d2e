/*
 * Ties one animal to its place, drop area and shadow, and plays its arrival and closing effects.
 * SetupItem comes first, as the item learns from it where it may go.
 */
#include "games/Game25/Game25ItemsDataHolder.h"

#include "engine/time/Tweens.h"

namespace Quillo {

using namespace engine;

namespace {

constexpr float kShadowSeconds = 0.3f;
constexpr float kDip = 0.9f;

}  // namespace

void Game25ItemsDataHolder::Describe(Fields<Game25ItemsDataHolder>& fields) {
    fields.Add("itemObject", &Game25ItemsDataHolder::itemObject).Required();
    fields.Add("finalPositionTransform", &Game25ItemsDataHolder::finalPositionTransform).Required();
    fields.Add("shadowObject", &Game25ItemsDataHolder::shadowObject);
    fields.Add("dropArea", &Game25ItemsDataHolder::dropArea).Required();
}

void Game25ItemsDataHolder::SetupItem() {
    itemObject->finalPositionTransform = finalPositionTransform;
    // This appends, so a second call would list the area twice.
    itemObject->slotObjects.push_back(dropArea);
    itemObject->finalScaleValue = finalPositionTransform->scale.x;
}

void Game25ItemsDataHolder::EnableShadow() {
    if (!shadowObject) return;
    Object& shadow = shadowObject->object();
    // The full size is recorded before the scale is zeroed, since the growth needs it as its
    // target. A call during the growth would record a half-grown size.
    initShadowScale = {shadow.scale.x, shadow.scale.y, 0};
    shadow.scale = Vec3(0);
    tween::Fade(*shadowObject, 1, kShadowSeconds);
    tween::Scale(shadow, initShadowScale, kShadowSeconds);
}

void Game25ItemsDataHolder::PlayScaleAnimation(float durationScale) const {
    Object& item = itemObject->object();
    const float scale = item.scale.x;
    // The steps run one after the other: an item at 0.8 over 0.2 s dips to 0.72 in 0.1 s, then
    // returns to 0.8, slightly overshooting on the way.
    Sequence(&item)
        .Append(tween::Scale(item, kDip * scale, durationScale / 2).Eased(Ease::OutQuad))
        .Append(tween::Scale(item, scale, durationScale / 2).Eased(Ease::OutBack));
}

}  // namespace Quillo
