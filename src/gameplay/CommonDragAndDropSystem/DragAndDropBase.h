// Moves the items below it with the finger, judges each drop and tells the game through its hooks.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/input/Handlers.h"
#include "engine/time/Ease.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"

namespace engine {
class BoxCollider;
}

namespace CommonDragAndDropSystem {

/// Drop areas are found by their box colliders; slot objects by distance, and judged by their sprite's size.
enum class DropType { DropArea, SlotObjects };
// CombinedItems leaves the placing to the item's multipleItemsHolder, which must then be set.
enum class ItemCount { SingleItem, CombinedItems };
// With None or OnDragOnly, letting go of a held item always sends it to ReturnObjectToBack, even
// over the right slot.
enum class InstallationCheck { None, OnDragOnly, OnMouseReleaseOnly, Both };
// The layer for a placed item is set at the end of a linear move, but halfway through a jump.
enum class PutInPlaceAnimation { Linear, Jump };
// WhenPutInPlace keeps a held item at its initScale; WhenPointerDown takes it to finalScaleValue
// as soon as it is pressed.
enum class ScaleToFinalValue { WhenPutInPlace, WhenPointerDown };

/// One to a scene. In drop-area mode items and slots must share one z.
class DragAndDropBase : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::DragHandler,
                        public engine::PointerUpHandler {
public:
    using Element = CommonDraggableElement;
    using ObjectList = std::vector<engine::Ref<engine::Object>>;
    using Callback = std::function<void()>;

    static void Describe(engine::Fields<DragAndDropBase>& fields);

    // The handlers are final; a subclass adds its behaviour through the hooks below.
    void OnPointerDown(engine::PointerEvent& event) final;
    void OnDrag(engine::PointerEvent& event) final { OnDragEvent(event); }
    void OnPointerUp(engine::PointerEvent& event) final { OnPointerUpEvent(event); }

    void BlockTouch(bool status) { isTouchBlocked = status; }
    // Changes only where a release looks for slots; which slots are right stays with each item's
    // slotObjects. The new slots are not flattened, as that happens once, in OnStart.
    void UpdateSlotList(ObjectList value) { slots = std::move(value); }
    void RemoveSlot(engine::Object& slot);
    static void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);
    static void SetAsInstalled(Element& draggableElement) { draggableElement.SetAsInstalled(); }
    bool IsObjectBlocked(const Element* item) const;

    static void DecreaseLastTouchedObjectLayer(Element& item) { item.DecreaseLastTouchedObjectLayer(); }
    static void SetObjectLayerWhenDragging(Element& item) { item.SetObjectLayerWhenDragging(); }
    static void SetObjectLayerWhenDefaultState(Element& item) { item.SetObjectLayerWhenDefaultState(); }
    static void SetObjectLayerWhenPutInPlaceState(Element& item) { item.SetObjectLayerWhenPutInPlaceState(); }
    static void SetObjectLayerWhenWrong(Element& item) { item.SetObjectLayerWhenWrong(); }
    static void SetObjectLayerWhenMovingByScript(Element& item) { item.SetObjectLayerWhenMovingByScript(); }

    // The three outcomes of a drop.
    void ManagePutInPlace(Element& itemToPlace, engine::Object& slot);
    // Also ends in ReturnObjectToBack, once the wobble is over.
    void ManageTaskWrong(Element& item);
    void ReturnObjectToBack(Element& item);

    ItemCount itemCount = ItemCount::SingleItem;
    ObjectList slots;  // every slot of the scene
    std::shared_ptr<engine::Clip> touchSound;
    std::shared_ptr<engine::Clip> putInPlaceSound;
    std::shared_ptr<engine::Clip> taskWrongSound;
    // Set for an item that can be dragged, not for one of the Touch type.
    engine::Ref<engine::Object> touchedObject;
    // Follows each press that gets through, even one on a blocked item or on nothing, so on its
    // own it does not mean that an item is held.
    engine::Ref<Element> touchedDraggableElement;
    // Kept after the release, so that the next press can lower this item's layer.
    engine::Ref<Element> lastTouched;
    DropType dropType = DropType::DropArea;
    InstallationCheck installationCheck = InstallationCheck::Both;
    bool returnBackWhenNotInstalled = true;
    // When off, an installed item can be picked up again.
    bool blockItemsWhenInstalled = true;
    bool isTouchBlocked = false;     // stops new presses only
    engine::Vec3 deltaPoint{0};      // from the finger to the item; z is the item's own
    float autoInstallFactor = 0.1f;  // shares of a slot's half-diagonal
    // For a 3 by 4 sprite the half-diagonal is 2.5, so a factor of 1 accepts a drop less than 2.5
    // units away. Used with slot objects only.
    float onMouseReleaseFactor = 1;
    ScaleToFinalValue scaleToFinalValueType = ScaleToFinalValue::WhenPointerDown;
    // Multiplies initScale, while the factor for putting in place multiplies finalScaleValue.
    float multiplicationScaleFactorWhenTouch = 1.05f;
    float durationOfScaleAnimationWhenTouch = 0.2f;
    float multiplicationScaleFactorWhenPutInPlace = 0.95f;
    // Also times the turn to the final rotation, so both end together.
    float durationOfScaleAnimationWhenPutInPlace = 0.2f;
    bool useIntermediateScale = true;
    PutInPlaceAnimation putInPlaceMoveAnimationType = PutInPlaceAnimation::Linear;
    engine::Ease easeAnimTypeWhenLinearPutInPlace = engine::Ease::OutSine;
    engine::Ease easeAnimTypeWhenReturnBack = engine::Ease::OutBack;
    float moveSpeed = 2;  // half screen heights a second
    bool useCustomMoveTime = false;
    float customMoveTime = 0.5f;
    bool useCustomJumpTime = false;
    float customJumpTime = 0.5f;
    float jumpPower = 1;
    int jumpNumbs = 0;
    // This and the next flag matter only for an item that has a finalPositionTransform; without
    // one it goes to the slot's position.
    bool takeFinalPositionTransformPosition = true;
    bool takeFinalPositionTransformRotation = false;

protected:
    // Runs last in a press, when the item is already held; blocked items and those of the Touch
    // type do not reach it.
    virtual void CustomActionWhenPointerDown() = 0;
    // The item has already moved and been checked, so it may be installed by now.
    virtual void CustomActionWhenDrag() = 0;
    /// After the outcome's own hook; not called when the item installed itself during the drag.
    virtual void CustomActionWhenPointerUp() = 0;
    // Runs when the move back has ended and the default layer is set.
    virtual void CustomActionWhenReturnToBackCompleted(Element& itemToReturn) = 0;
    // Runs before the wobble starts. This class always passes false.
    virtual void CustomActionWhenWrong(bool largeDistanceButSame) = 0;
    /// The item's move has only just started.
    virtual void CustomActionWhenObjectPutInPlace(Element& itemToPlace, engine::Object& slot) = 0;
    // Called once from OnStart, when the raycaster and the event system have been seen to; the
    // place to fill in slots.
    virtual void StartDragDrop() = 0;

    // Not called for combined items.
    virtual void ScaleWhenObjectPutInPlace(Element& item);
    // An override has to run setFinalLayerAction when the move ends, or the item keeps the layer
    // it had while moving. The callback may be empty.
    virtual void MoveObjectToFinalPosition(Element& objectToMove, engine::Vec3 targetPosition, engine::Ease ease,
                                           Callback setFinalLayerAction);
    // Here the callback also clears isReturningBack and calls
    // CustomActionWhenReturnToBackCompleted, so an override that drops it leaves the item marked
    // as returning.
    virtual void ReturnObjectToPosition(Element& objectToMove, engine::Vec3 targetPosition, engine::Ease ease,
                                        Callback setFinalLayerAction);
    // An override also takes over calling the item's actionWhenPlaced.
    virtual void MoveObjectToPositionWithJump(Element& objectToMove, engine::Vec3 targetPosition,
                                              Callback setFinalLayerAction);

    // A subclass that overrides this must call it, or StartDragDrop is not run and the slots are
    // not flattened.
    void OnStart() override;

    void CheckForInstallationWhenDragging(Element& item);
    void CheckForInstallationWhenMouseRelease(Element& item, const ObjectList& allSlots);
    static engine::Object* GetCollidedDropArea(const Element& item, const ObjectList& dropAreas);
    static bool IsInsideColliderBounds(const Element& item, const engine::BoxCollider& boxCollider);
    static engine::Object* FindClosestSlot(const ObjectList& candidates, const engine::Object& checkTouchedObject);

    // Kills the object's other tweens first, then runs the callback once the object is upright
    // again.
    void RotateWhenWrong(engine::Object& objectToRotate, Callback customReturnToBackAction);
    void RotateToFinalValue(Element& item, float finalRotation) const;
    static void ResetRotationValue(engine::Object& target);
    static void ScaleObject(engine::Object& targetObject, float targetValue, float duration);
    static void ScaleObjectWithIntermediateValue(engine::Object& targetObject, float intermediateValue,
                                                 float targetValue, float duration);

private:
    void OnPointerDownEvent(const engine::PointerEvent& event);
    void OnDragEvent(const engine::PointerEvent& event);
    void OnPointerUpEvent(const engine::PointerEvent& event);
    // Guards drag and release, so both ignore a press that picked nothing up.
    bool IsHoldingItem() const;
    void Judge(Element& item, engine::Object& slot);
    engine::Routine OnObjectPutInPlace(engine::Ref<Element> item, engine::Ref<engine::Object> slot);
    engine::Routine ReturnObjectToBackRoutine(engine::Ref<Element> item);
    float MoveTime(const Element& item, engine::Vec3 target) const;

    void CorrectSlots();
    static void AddPhysicsRaycaster();
    static void AddEventSystems();
};

}  // namespace CommonDragAndDropSystem
