/*
 * Carries an item through a drag: a press picks up the item under the finger, drag events move it,
 * and a release settles what becomes of it. It is then put in place, wobbles and goes back, or
 * goes straight back. The check made while dragging looks only at the item's own slots and the
 * check on release at the whole slot list, so a wrong choice is found only on release. An item
 * counts as held while touchedObject and touchedDraggableElement are both set and it is not
 * blocked. Tweens outlast the handlers that start them, so work that must wait for one travels
 * along as a callback.
 */
#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"

#include "core/Helpers/Actions.h"
#include "engine/audio/Sounds.h"
#include "engine/input/Input.h"
#include "engine/input/PointerInputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "gameplay/CommonDragAndDropSystem/MultipleItemsHolder.h"

namespace CommonDragAndDropSystem {

using namespace engine;

namespace {

constexpr float kWobbleDegrees = 10;
constexpr float kTurnSeconds = 0.15f;  // for one lean of the wobble, and for straightening a pressed item
// Used for combined items only; a single item takes its time from moveSpeed or from the custom
// times.
constexpr float kCarriedItemsSeconds = 0.5f;
constexpr float kSamePlaceDistance = 1e-5f;

// Undoes the camera's mapping to the screen, so that the result can be subtracted from and added
// to world positions.
Vec2 FingerInWorld(const PointerEvent& event) {
    return Camera::MainToScreen().Inverse() * event.position;
}

// Leaves z out, so an item lying in front of a slot is as near to it as x and y say.
float FlatDistance(const Object& a, const Object& b) {
    return glm::distance(Vec2(a.position()), Vec2(b.position()));
}

// The radius of the circle through the corners: 3 by 4 bounds have a diagonal of 5 and give 2.5.
float HalfDiagonal(const Rect& bounds) {
    return glm::length(bounds.size()) / 2;
}

}  // namespace

// The state of a running drag (touchedObject, touchedDraggableElement, lastTouched, deltaPoint and
// isTouchBlocked) is left out. A new setting needs a line here to be described with the rest.
void DragAndDropBase::Describe(Fields<DragAndDropBase>& fields) {
    fields.Add("itemCount", &DragAndDropBase::itemCount);
    fields.Add("slots", &DragAndDropBase::slots);
    fields.Add("touchSound", &DragAndDropBase::touchSound);
    fields.Add("putInPlaceSound", &DragAndDropBase::putInPlaceSound);
    fields.Add("taskWrongSound", &DragAndDropBase::taskWrongSound);
    fields.Add("dropType", &DragAndDropBase::dropType);
    fields.Add("installationCheck", &DragAndDropBase::installationCheck);
    fields.Add("returnBackWhenNotInstalled", &DragAndDropBase::returnBackWhenNotInstalled);
    fields.Add("blockItemsWhenInstalled", &DragAndDropBase::blockItemsWhenInstalled);
    fields.Add("autoInstallFactor", &DragAndDropBase::autoInstallFactor);
    fields.Add("onMouseReleaseFactor", &DragAndDropBase::onMouseReleaseFactor);
    fields.Add("scaleToFinalValueType", &DragAndDropBase::scaleToFinalValueType);
    fields.Add("multiplicationScaleFactorWhenTouch", &DragAndDropBase::multiplicationScaleFactorWhenTouch);
    fields.Add("durationOfScaleAnimationWhenTouch", &DragAndDropBase::durationOfScaleAnimationWhenTouch);
    fields.Add("multiplicationScaleFactorWhenPutInPlace", &DragAndDropBase::multiplicationScaleFactorWhenPutInPlace);
    fields.Add("durationOfScaleAnimationWhenPutInPlace", &DragAndDropBase::durationOfScaleAnimationWhenPutInPlace);
    fields.Add("useIntermediateScale", &DragAndDropBase::useIntermediateScale);
    fields.Add("putInPlaceMoveAnimationType", &DragAndDropBase::putInPlaceMoveAnimationType);
    fields.Add("easeAnimTypeWhenLinearPutInPlace", &DragAndDropBase::easeAnimTypeWhenLinearPutInPlace);
    fields.Add("easeAnimTypeWhenReturnBack", &DragAndDropBase::easeAnimTypeWhenReturnBack);
    fields.Add("moveSpeed", &DragAndDropBase::moveSpeed);
    fields.Add("useCustomMoveTime", &DragAndDropBase::useCustomMoveTime);
    fields.Add("customMoveTime", &DragAndDropBase::customMoveTime);
    fields.Add("useCustomJumpTime", &DragAndDropBase::useCustomJumpTime);
    fields.Add("customJumpTime", &DragAndDropBase::customJumpTime);
    fields.Add("jumpPower", &DragAndDropBase::jumpPower);
    fields.Add("jumpNumbs", &DragAndDropBase::jumpNumbs);
    fields.Add("takeFinalPositionTransformPosition", &DragAndDropBase::takeFinalPositionTransformPosition);
    fields.Add("takeFinalPositionTransformRotation", &DragAndDropBase::takeFinalPositionTransformRotation);
}

// StartDragDrop runs before CorrectSlots, so slots that a subclass fills in there are flattened
// too. Multi-touch is off because there is room for one held item and one deltaPoint.
void DragAndDropBase::OnStart() {
    Log("START BASE");
    Input::Get().multiTouch = false;
    AddPhysicsRaycaster();
    AddEventSystems();
    StartDragDrop();
    CorrectSlots();
}

// A camera that already has a raycaster is left alone, its halfHeight included; the usual height
// is set only along with a new raycaster.
void DragAndDropBase::AddPhysicsRaycaster() {
    Camera* camera = Camera::Main();
    if (!camera || camera->object().Get<ColliderRaycaster>()) return;
    camera->object().Add<ColliderRaycaster>();
    camera->halfHeight = Camera::kUsualHalfHeight;
}

// The name decides: an object called "EventSystem" counts as present whatever components it
// carries.
void DragAndDropBase::AddEventSystems() {
    if (World::Get().Find("EventSystem")) return;
    Object& events = Object::Create("EventSystem");
    events.Add<EventSystem>();
    events.Add<PointerInputModule>();
}

// Flattens the scale only. The position keeps its z, which IsInsideColliderBounds compares.
void DragAndDropBase::CorrectSlots() {
    for (const Ref<Object>& slot : slots) slot->scale.z = 0;
}

// Does nothing if the slot is not listed. Items keep it in their own slotObjects, so the check
// made while dragging can still find it.
void DragAndDropBase::RemoveSlot(Object& slot) {
    const auto found = std::ranges::find(slots, &slot, &Ref<Object>::get);
    if (found != slots.end()) slots.erase(found);
}

void DragAndDropBase::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    if (audioClip) {
        Sounds::Get().PlaySound(audioClip);
    } else {
        LogWarning("AUDIO CLIP IS NULL");
    }
}

// Null counts as blocked, and the short circuit keeps it from being read.
bool DragAndDropBase::IsObjectBlocked(const Element* item) const {
    if (!item) Log("DRAGGABLE ELEMENT IS NULL");
    return !item || (item->IsInstalled() && blockItemsWhenInstalled);
}

bool DragAndDropBase::IsHoldingItem() const {
    return touchedObject && touchedDraggableElement && !IsObjectBlocked(touchedDraggableElement.get());
}

void DragAndDropBase::OnPointerDown(PointerEvent& event) {
    if (isTouchBlocked) {
        Log("TOUCH BLOCKED");
    } else {
        OnPointerDownEvent(event);
    }
}

void DragAndDropBase::OnPointerDownEvent(const PointerEvent& event) {
    Element* item = event.hit.object ? event.hit.object->Get<Element>() : nullptr;
    touchedDraggableElement = item;
    // Done before the blocked test, so the previous item gives up its layer even if this press
    // hits nothing or a blocked item.
    if (lastTouched) DecreaseLastTouchedObjectLayer(*lastTouched);
    lastTouched = item;
    if (!item || IsObjectBlocked(item)) return;

    PlaySound(touchSound);
    Object& pressed = item->object();
    const float pulse = multiplicationScaleFactorWhenTouch * item->initScale;
    // A touch item pulses to its final scale and goes no further: touchedObject is not set for it,
    // so it is not picked up.
    if (item->objectDragType == Element::ObjectDragType::Touch) {
        ScaleObjectWithIntermediateValue(pressed, pulse, item->finalScaleValue, durationOfScaleAnimationWhenTouch);
        return;
    }

    touchedObject = &pressed;
    // Must come before the scale tween below: it kills the tweens running on the object, such as a
    // trip back, and would take the new pulse with them.
    ResetRotationValue(pressed);
    // Keeps the item from jumping to the finger. With the finger at (1, 2) and the item at (1.5,
    // 2, -3) this is (0.5, 0, -3); a drag to (4, 2) then puts the item at (4.5, 2, -3).
    deltaPoint = pressed.position() - Vec3(FingerInWorld(event), 0);
    const float heldScale =
        scaleToFinalValueType == ScaleToFinalValue::WhenPointerDown ? item->finalScaleValue : item->initScale;
    ScaleObjectWithIntermediateValue(pressed, pulse, heldScale, durationOfScaleAnimationWhenTouch);
    SetObjectLayerWhenDragging(*item);
    CustomActionWhenPointerDown();
}

void DragAndDropBase::OnDragEvent(const PointerEvent& event) {
    if (!IsHoldingItem()) return;
    touchedObject->SetPosition(Vec3(FingerInWorld(event), 0) + deltaPoint);
    if (installationCheck == InstallationCheck::OnDragOnly || installationCheck == InstallationCheck::Both) {
        CheckForInstallationWhenDragging(*touchedDraggableElement);
    }
    // Also runs for the event in which the check above has just installed the item.
    CustomActionWhenDrag();
}

void DragAndDropBase::OnPointerUpEvent(const PointerEvent&) {
    if (!IsHoldingItem()) return;
    if (installationCheck == InstallationCheck::OnMouseReleaseOnly || installationCheck == InstallationCheck::Both) {
        CheckForInstallationWhenMouseRelease(*touchedDraggableElement, slots);
    } else {
        // With no check on release, an item that is still held was not installed on the way, so it
        // goes back.
        ReturnObjectToBack(*touchedDraggableElement);
    }
    CustomActionWhenPointerUp();
    // Cleared after the hook, which can therefore still read touchedDraggableElement.
    touchedObject = nullptr;
    touchedDraggableElement = nullptr;
}

// The z values must be exactly equal, with no tolerance. Only the item's position is tested, so an
// item whose edge overlaps the area is still outside.
bool DragAndDropBase::IsInsideColliderBounds(const Element& item, const BoxCollider& boxCollider) {
    const Vec3 point = item.transform().position();
    return point.z == boxCollider.transform().position().z && boxCollider.bounds().Contains(point);
}

// Where areas overlap, the one listed first wins.
Object* DragAndDropBase::GetCollidedDropArea(const Element& item, const ObjectList& dropAreas) {
    for (const Ref<Object>& area : dropAreas) {
        if (IsInsideColliderBounds(item, area->Require<BoxCollider>())) return area.get();
    }
    return nullptr;
}

// Of equally near slots the earlier one wins; an empty list gives null.
Object* DragAndDropBase::FindClosestSlot(const ObjectList& candidates, const Object& checkTouchedObject) {
    const auto closest = std::ranges::min_element(
        candidates, {}, [&](const Ref<Object>& slot) { return FlatDistance(*slot, checkTouchedObject); });
    return closest == candidates.end() ? nullptr : closest->get();
}

// Passing over a slot that is not the item's own does nothing. In drop-area mode the item must be
// inside the collider and also near the slot's position: for 3 by 4 bounds and a factor of 0.1,
// closer than 2.5 * 0.1 = 0.25 units.
void DragAndDropBase::CheckForInstallationWhenDragging(Element& item) {
    const bool byArea = dropType == DropType::DropArea;
    Object* slot =
        byArea ? GetCollidedDropArea(item, item.slotObjects) : FindClosestSlot(item.slotObjects, item.object());
    if (!slot) return;
    const Rect bounds = byArea ? slot->Require<BoxCollider>().bounds() : slot->Require<Sprite>().bounds();
    if (FlatDistance(item.object(), *slot) < HalfDiagonal(bounds) * autoInstallFactor) ManagePutInPlace(item, *slot);
}

// Tells a wrong choice from a miss: only a slot that was really hit goes to Judge, while a miss
// sends the item back without a wobble.
void DragAndDropBase::CheckForInstallationWhenMouseRelease(Element& item, const ObjectList& allSlots) {
    // Being inside the collider is enough here; onMouseReleaseFactor plays no part.
    if (dropType == DropType::DropArea) {
        if (Object* area = GetCollidedDropArea(item, allSlots)) {
            Judge(item, *area);
            return;
        }
        LogWarning(
            "COLLIDED DROP AREA IS NULL OR NOT FOUND, MAKE SURE THAT global position z VALUE OF DRAGGABLE ITEMS AND "
            "SLOTS ARE THE SAME");
        ReturnObjectToBack(item);
        return;
    }

    Object* slot = FindClosestSlot(allSlots, item.object());
    if (!slot) {
        ReturnObjectToBack(item);
        LogWarning("CLOSEST SLOT IS NULL, CHECK SLOTS");
    } else if (glm::distance(slot->position(), item.positionToReturnIfWrong) < kSamePlaceDistance) {
        // Nearest to the slot at its own return position, the item has not been moved to a new
        // one, so it is not judged.
        Log("ITS ON THE SAME PLACE");
        ReturnObjectToBack(item);
    } else if (FlatDistance(item.object(), *slot) <
               HalfDiagonal(slot->Require<Sprite>().bounds()) * onMouseReleaseFactor) {
        Judge(item, *slot);
    } else {
        ReturnObjectToBack(item);
    }
}

// An item may have several right slots; any entry in its slotObjects will do.
void DragAndDropBase::Judge(Element& item, Object& slot) {
    if (std::ranges::count(item.slotObjects, &slot, &Ref<Object>::get) > 0) {
        ManagePutInPlace(item, slot);
    } else {
        ManageTaskWrong(item);
    }
}

void DragAndDropBase::ManagePutInPlace(Element& itemToPlace, Object& slot) {
    PlaySound(putInPlaceSound);
    // Comes before the move starts, so with blockItemsWhenInstalled on, the item can no longer be
    // dragged or pressed while it travels.
    SetAsInstalled(itemToPlace);
    SetObjectLayerWhenMovingByScript(itemToPlace);
    Start(OnObjectPutInPlace(itemToPlace, slot));
    CustomActionWhenObjectPutInPlace(itemToPlace, slot);
}

// Takes its Refs by value, since a coroutine keeps its own copies across a suspension while plain
// references could be left dangling. The layer callback runs later still, so it checks that the
// item exists.
Routine DragAndDropBase::OnObjectPutInPlace(Ref<Element> item, Ref<Object> slot) {
    // Ends the hold even when installed items are not blocked; otherwise the next drag event would
    // pull the item off its way to the slot.
    touchedObject = nullptr;
    const Callback settle = [item] {
        if (item) item->SetObjectLayerWhenPutInPlaceState();
    };
    if (itemCount == ItemCount::CombinedItems) {
        // The holder does the placing, so the slot's position, the final transform, the jump and
        // the scale pulse are not applied here.
        item->multipleItemsHolder->PlaceItems(settle, kCarriedItemsSeconds, easeAnimTypeWhenLinearPutInPlace);
    } else {
        Vec3 target = slot->position();
        if (const Ref<Object>& place = item->finalPositionTransform) {
            if (takeFinalPositionTransformPosition) target = place->position();
            if (takeFinalPositionTransformRotation) RotateToFinalValue(*item, place->worldAngle());
        }
        if (putInPlaceMoveAnimationType == PutInPlaceAnimation::Linear) {
            MoveObjectToFinalPosition(*item, target, easeAnimTypeWhenLinearPutInPlace, settle);
        } else {
            MoveObjectToPositionWithJump(*item, target, settle);
        }
        ScaleWhenObjectPutInPlace(*item);
    }
    co_await NextFrame();
}

void DragAndDropBase::ManageTaskWrong(Element& item) {
    SetObjectLayerWhenWrong(item);
    PlaySound(taskWrongSound);
    CustomActionWhenWrong(false);
    // The trip back waits for the end of the wobble. The lambda has its own Ref because
    // touchedDraggableElement is cleared when the release handler ends.
    RotateWhenWrong(item.object(), [this, wrong = Ref<Element>(item)] { ReturnObjectToBack(*wrong); });
}

void DragAndDropBase::ReturnObjectToBack(Element& item) {
    SetObjectLayerWhenMovingByScript(item);
    if (returnBackWhenNotInstalled) {
        Start(ReturnObjectToBackRoutine(item));
    } else {
        // Leaves the item where it was let go and only brings its scale back.
        tween::Kill(item.object());
        ScaleObject(item.object(), item.initScale, durationOfScaleAnimationWhenTouch);
    }
}

Routine DragAndDropBase::ReturnObjectToBackRoutine(Ref<Element> item) {
    item->SetAsNotInstalled();
    item->isReturningBack = true;
    const Vec3 home = item->positionToReturnIfWrong;
    Log(fmt::format("RETURNING BACK TO ({:.2f}, {:.2f}, {:.2f})", home.x, home.y, home.z));
    // Has to precede the new move and scale, or it would stop them as well.
    tween::Kill(item->object());
    ReturnObjectToPosition(*item, home, easeAnimTypeWhenReturnBack, [this, item] {
        SetObjectLayerWhenDefaultState(*item);
        CustomActionWhenReturnToBackCompleted(*item);
        // Cleared last, so the flag is still true inside the hook above.
        item->isReturningBack = false;
    });
    ScaleObject(item->object(), item->initScale, durationOfScaleAnimationWhenTouch);
    co_await NextFrame();
}

float DragAndDropBase::MoveTime(const Element& item, Vec3 target) const {
    return Actions::GetAnimationBetweenObjects(item.transform().position(), target, moveSpeed);
}

void DragAndDropBase::MoveObjectToFinalPosition(Element& objectToMove, Vec3 targetPosition, Ease ease,
                                                Callback setFinalLayerAction) {
    const float seconds = useCustomMoveTime ? customMoveTime : MoveTime(objectToMove, targetPosition);
    const Tween move = tween::Move(objectToMove.object(), targetPosition, seconds).Eased(ease);
    if (setFinalLayerAction) move.Then(this, std::move(setFinalLayerAction));
}

// customMoveTime does not apply to the way back, which is always timed by moveSpeed.
void DragAndDropBase::ReturnObjectToPosition(Element& objectToMove, Vec3 targetPosition, Ease ease,
                                             Callback setFinalLayerAction) {
    const Tween move =
        tween::Move(objectToMove.object(), targetPosition, MoveTime(objectToMove, targetPosition)).Eased(ease);
    if (setFinalLayerAction) move.Then(this, std::move(setFinalLayerAction));
}

void DragAndDropBase::MoveObjectToPositionWithJump(Element& objectToMove, Vec3 targetPosition,
                                                   Callback setFinalLayerAction) {
    const float seconds = useCustomJumpTime ? customJumpTime : MoveTime(objectToMove, targetPosition);
    // jumpNumbs may be 0, which still gives one jump.
    tween::Jump(objectToMove.object(), targetPosition, jumpPower, std::max(jumpNumbs, 1), seconds)
        .OnStep(this,
                [seconds, pending = std::make_shared<Callback>(std::move(setFinalLayerAction))](float elapsed) {
                    // Changes the layer halfway through: for a 0.5 s jump, at the first step at or
                    // after 0.25 s. The exchange empties the callback before it runs, so later
                    // steps skip it, and the shared pointer lets copies of this lambda agree on
                    // that.
                    if (*pending && elapsed >= seconds / 2) std::exchange(*pending, nullptr)();
                })
        .Then(&objectToMove, [&objectToMove] {
            // Calls a copy, so the callback may replace actionWhenPlaced while it runs. The linear
            // move does not call it.
            if (const Callback placed = objectToMove.actionWhenPlaced) placed();
        });
}

void DragAndDropBase::ScaleWhenObjectPutInPlace(Element& item) {
    if (useIntermediateScale) {
        ScaleObjectWithIntermediateValue(item.object(), multiplicationScaleFactorWhenPutInPlace * item.finalScaleValue,
                                         item.finalScaleValue, durationOfScaleAnimationWhenPutInPlace);
    } else {
        tween::Scale(item.object(), item.finalScaleValue, durationOfScaleAnimationWhenPutInPlace);
    }
}

void DragAndDropBase::RotateWhenWrong(Object& objectToRotate, Callback customReturnToBackAction) {
    tween::Kill(objectToRotate);
    // The middle turn covers 20 degrees, from -10 to 10, and gets twice the time, which keeps the
    // speed even. The whole wobble takes 0.15 + 0.3 + 0.15 = 0.6 s.
    Sequence(&objectToRotate)
        .Append(tween::Turn(objectToRotate, -kWobbleDegrees, kTurnSeconds).Eased(Ease::Linear))
        .Append(tween::Turn(objectToRotate, kWobbleDegrees, 2 * kTurnSeconds).Eased(Ease::Linear))
        .Append(tween::Turn(objectToRotate, 0, kTurnSeconds).Eased(Ease::Linear))
        .Then(this, std::move(customReturnToBackAction));
}

void DragAndDropBase::RotateToFinalValue(Element& item, float finalRotation) const {
    tween::Turn(item.object(), finalRotation, durationOfScaleAnimationWhenPutInPlace);
}

void DragAndDropBase::ResetRotationValue(Object& target) {
    tween::Kill(target);
    tween::Turn(target, 0, kTurnSeconds).Eased(Ease::Linear);
}

// Takes half the given duration, as long as one leg of the two-step pulse: 0.2 gives 0.1 s.
void DragAndDropBase::ScaleObject(Object& targetObject, float targetValue, float duration) {
    Log("SCALE OUT WORKED");
    tween::Scale(targetObject, targetValue, duration / 2);
}

// With a scale of 1, a factor of 1.05 and a duration of 0.2, the object reaches 1.05 after 0.1 s
// and its target 0.1 s later.
void DragAndDropBase::ScaleObjectWithIntermediateValue(Object& targetObject, float intermediateValue, float targetValue,
                                                       float duration) {
    Sequence(&targetObject)
        .Append(tween::Scale(targetObject, intermediateValue, duration / 2))
        .Append(tween::Scale(targetObject, targetValue, duration / 2));
}

}  // namespace CommonDragAndDropSystem
