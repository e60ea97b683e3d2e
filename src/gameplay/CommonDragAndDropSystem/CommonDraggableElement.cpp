/*
 * Keeps a draggable item's state: whether it is installed or dragged, where it returns to, and its
 * drawing order. `SetOrder` passes an order on to both the item's sprite and its
 * `MultipleItemsHolder`, where these are set. Code that must not disturb an item on its way back
 * can queue an action until `isReturningBack` is cleared.
 */
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"

#include "engine/physics/BoxCollider.h"
#include "gameplay/CommonDragAndDropSystem/MultipleItemsHolder.h"

namespace CommonDragAndDropSystem {

using namespace engine;

namespace {

// A free function holding a `Ref`, so that the element may be destroyed during the wait; the
// reference is tested again after every frame. `SetAsInstalled` clears the flag too, so the action
// also runs for an item that was installed meanwhile and has to check for that itself.
Routine WaitForReturn(Ref<CommonDraggableElement> element, std::function<void()> action) {
    while (element && element->isReturningBack) {
        Log("WAITING");
        co_await EndOfFrame();
    }
    if (!element) co_return;
    Log("COMPLETE WAIT");
    action();
}

}  // namespace

ENGINE_COMPONENT(CommonDraggableElement, "CommonDraggableElement");

void CommonDraggableElement::Describe(Fields<CommonDraggableElement>& fields) {
    fields.Add("installedStatus", &CommonDraggableElement::installedStatus);
    fields.Add("objectDragType", &CommonDraggableElement::objectDragType);
    fields.Add("slotObjects", &CommonDraggableElement::slotObjects);
    fields.Add("initPositionTransform", &CommonDraggableElement::initPositionTransform);
    fields.Add("finalPositionTransform", &CommonDraggableElement::finalPositionTransform);
    fields.Add("putInPlaceSortingLayer", &CommonDraggableElement::putInPlaceSortingLayer);
    fields.Add("defaultSortingLayer", &CommonDraggableElement::defaultSortingLayer);
    fields.Add("movingByScriptSortingLayer", &CommonDraggableElement::movingByScriptSortingLayer);
    fields.Add("draggingSortingLayer", &CommonDraggableElement::draggingSortingLayer);
    fields.Add("wrongSortingLayer", &CommonDraggableElement::wrongSortingLayer);
    fields.Add("initScale", &CommonDraggableElement::initScale);
    fields.Add("finalScaleValue", &CommonDraggableElement::finalScaleValue);
    fields.Add("spriteRenderer", &CommonDraggableElement::spriteRenderer);
    fields.Add("multipleItemsHolder", &CommonDraggableElement::multipleItemsHolder);
}

void CommonDraggableElement::OnStart() {
    if (!initPositionTransform) initPositionTransform = &object();
    // This is the starting value; a shelf overwrites it whenever it lays the item out.
    positionToReturnIfWrong = initPositionTransform->position();
    if (!object().Get<BoxCollider>()) object().Add<BoxCollider>();
    // Has to come before the order is set, because `SetOrder` skips an unset renderer.
    if (!spriteRenderer) spriteRenderer = object().Get<Sprite>();
    SetObjectLayerWhenDefaultState();
}

Sprite& CommonDraggableElement::sprite() const {
    return spriteRenderer ? *spriteRenderer : object().Require<Sprite>();
}

void CommonDraggableElement::SetAsInstalled() {
    installedStatus = InstalledStatus::Installed;
    isReturningBack = false;
}

void CommonDraggableElement::SetObjectLayerWhenDragging() {
    SetAsDragging();
    SetOrder(draggingSortingLayer);
}

void CommonDraggableElement::DecreaseLastTouchedObjectLayer() {
    // Limited to items still marked as dragged: one left at order 100 goes to 99, below the next
    // item picked up at 100.
    if (!IsDragged()) return;
    if (spriteRenderer) --spriteRenderer->order;
    if (multipleItemsHolder && !multipleItemsHolder->rendObjects.empty()) {
        // The first object's order stands for the whole group, so the holder is handed one new
        // order.
        multipleItemsHolder->SetObjectsLayer(multipleItemsHolder->rendObjects.front()->order - 1);
    }
}

void CommonDraggableElement::SetOrder(int order) {
    if (spriteRenderer) spriteRenderer->order = order;
    if (multipleItemsHolder) multipleItemsHolder->SetObjectsLayer(order);
}

Routine CommonDraggableElement::WaitForReturnToBackRoutineComplete(std::function<void()> actionToMake) {
    return WaitForReturn(this, std::move(actionToMake));
}

}  // namespace CommonDragAndDropSystem
