/*
 * Turns touches, mouse buttons and navigation keys into calls on the handlers of scene objects.
 * Each finger or mouse button has a record in a shared map; a finger's is made at its landing and
 * dropped at its end, while a mouse button's stays between presses. Press stores the targets in
 * the record, and Drag and Release act on what it stored. Process tells the selected object first,
 * then handles touches or else the mouse, and sends navigation last. When the focus is lost,
 * Update ends whatever is still under way.
 */
#include "engine/input/PointerInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Deliver.h"
#include "engine/input/Handlers.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr double kDoubleClickSeconds = 0.3;
constexpr float kMoveDeadZone = 0.6f;

bool IsFinger(const PointerEvent& pointer) {
    return pointer.pointerId >= 0;
}

Hit FrontmostHit(Vec2 position) {
    const std::vector<Hit> hits = Raycaster::CastAll(position);
    return hits.empty() ? Hit{} : hits.front();
}

void Place(PointerEvent& pointer, Vec2 position, Hit hit) {
    pointer.used = false;
    pointer.change = position - pointer.position;
    pointer.position = position;
    pointer.hit = std::move(hit);
}

/// Moves the pointer into `target` and its ancestors, and out of everything else.
void Enter(PointerEvent& pointer, const Ref<Object>& target) {
    std::vector<Ref<Object>> now;
    for (Object* object = target.get(); object; object = object->parent()) now.emplace_back(object);
    // The new chain is stored before events go out, and exits precede enters. Moving from A to B
    // inside the same parent P turns the chain A, P into B, P: A gets an exit, B an enter, and P
    // nothing.
    const auto before = std::exchange(pointer.entered, now);
    for (const auto& object : before) {
        if (std::ranges::count(now, object) == 0) Deliver(object, &PointerExitHandler::OnPointerExit, pointer);
    }
    for (const auto& object : now) {
        if (std::ranges::count(before, object) == 0) Deliver(object, &PointerEnterHandler::OnPointerEnter, pointer);
    }
}

void ForgetPress(PointerEvent& pointer) {
    pointer.eligibleForClick = false;
    pointer.pressed = pointer.rawPressed = pointer.clickTarget = nullptr;
}

void EndDrag(PointerEvent& pointer) {
    // A target that was only a candidate, with no drag begun, is cleared without an end event.
    if (pointer.dragging) Deliver(pointer.dragTarget, &EndDragHandler::OnEndDrag, pointer);
    pointer.dragging = false;
    pointer.dragTarget = nullptr;
}

void Cancel(PointerEvent& pointer) {
    // Cleared first, so that the handlers called below can tell that no click will follow.
    pointer.eligibleForClick = false;
    EndDrag(pointer);
    Deliver(pointer.pressed, &PointerUpHandler::OnPointerUp, pointer);
    Deliver(pointer.pressed, &DeselectHandler::OnDeselect, pointer);
    ForgetPress(pointer);
    Enter(pointer, nullptr);
}

MoveDirection DirectionOf(Vec2 vector) {
    if (glm::length(vector) < kMoveDeadZone) return MoveDirection::None;
    // On a tie the vertical direction wins: (1, 1) gives Up.
    if (std::abs(vector.x) > std::abs(vector.y)) return vector.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return vector.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

ENGINE_COMPONENT(PointerInputModule, "PointerInputModule");

void PointerInputModule::Describe(Fields<PointerInputModule>& fields) {
    fields.Add("horizontalAxis", &PointerInputModule::horizontalAxis);
    fields.Add("verticalAxis", &PointerInputModule::verticalAxis);
    fields.Add("submitButton", &PointerInputModule::submitButton);
    fields.Add("cancelButton", &PointerInputModule::cancelButton);
    fields.Add("inputActionsPerSecond", &PointerInputModule::inputActionsPerSecond);
    fields.Add("repeatDelay", &PointerInputModule::repeatDelay);
    fields.Add("forceModuleActive", &PointerInputModule::forceModuleActive);
}

void PointerInputModule::Update() {
    if (Input::Get().focused()) {
        // Keeps this frame's and the last frame's position side by side. WantsToActivate and
        // MouseIdle compare the two, so this has to run before them.
        lastMousePosition = std::exchange(mousePosition, Input::Get().mousePosition());
        return;
    }
    // The map is emptied before any handler runs, so calls back into this module cannot disturb
    // the loop. A drag under way is released, which drops it at its last place but cannot click;
    // Cancel then clears up what is left.
    for (auto& [id, pointer] : std::exchange(pointers, {})) {
        pointer.eligibleForClick = false;
        if (pointer.dragging) Release(pointer);
        Cancel(pointer);
    }
}

bool PointerInputModule::WantsToActivate() const {
    const Input& input = Input::Get();
    return forceModuleActive || input.ButtonWentDown(submitButton) || input.ButtonWentDown(cancelButton) ||
           input.Axis(horizontalAxis) != 0 || input.Axis(verticalAxis) != 0 || mousePosition != lastMousePosition ||
           input.State(MouseButton::Left).wentDown || !input.touches().empty();
}

void PointerInputModule::Activate() {
    if (!Input::Get().focused()) return;
    // Both positions are set alike, so that taking over does not look like a mouse movement.
    lastMousePosition = mousePosition = Input::Get().mousePosition();
    if (!system().selected()) system().Select(system().firstSelected);
}

void PointerInputModule::Deactivate() {
    CancelAll();
    if (auto* events = object().Get<EventSystem>()) events->Select(nullptr);
}

void PointerInputModule::Process() {
    const Input& input = Input::Get();
    if (!input.focused()) return;
    const bool used = SendUpdateSelected();
    if (!input.touches().empty()) {
        ProcessTouches();
    } else if (input.mousePresent()) {
        ProcessMouse();
    }
    // Navigation is held back step by step: a used update event stops both calls, and a used move
    // stops submit and cancel for this frame.
    if (system().sendNavigationEvents && !used && !SendMove()) SendSubmitAndCancel();
}

void PointerInputModule::ProcessTouches() {
    for (const Touch& touch : Input::Get().touches()) ProcessTouch(touch);
}

void PointerInputModule::ProcessTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // The record starts at the finger's own position, so Place works out a change of zero.
        // Being new at each landing, it carries no click count over from an earlier tap.
        pointers[touch.fingerId] = {.pointerId = touch.fingerId, .position = touch.position};
    }
    const auto found = pointers.find(touch.fingerId);
    if (found == pointers.end()) return;
    PointerEvent& pointer = found->second;
    // With an empty hit, Release has no object under a cancelled finger to match the click target
    // or to take a drop.
    Place(pointer, touch.position, touch.phase == TouchPhase::Cancelled ? Hit{} : FrontmostHit(touch.position));

    if (touch.phase == TouchPhase::Began) Press(pointer);
    if (touch.over()) {
        Release(pointer);
        pointers.erase(found);
    } else {
        Enter(pointer, pointer.hit.object);
        Drag(pointer);
    }
}

void PointerInputModule::CancelTouch(const Touch& touch) {
    // Taking the record out of the map makes a later ProcessTouch ignore this finger, while the
    // node keeps the record alive for the events sent here.
    auto record = pointers.extract(touch.fingerId);
    if (!record) return;
    Place(record.mapped(), touch.position, FrontmostHit(touch.position));
    Cancel(record.mapped());
}

void PointerInputModule::CancelAll() {
    for (auto& [id, pointer] : std::exchange(pointers, {})) Cancel(pointer);
}

const Ref<Object>& PointerInputModule::GetCurrentFocusedObject() const {
    // Does the search that ProcessMouse skipped, and clears the flag so that further calls reuse
    // the answer until the next idle frame.
    if (std::exchange(focusUnknown, false)) focusedObject = FrontmostHit(mousePosition).object;
    return focusedObject;
}

bool PointerInputModule::MouseIdle() const {
    const Input& input = Input::Get();
    // A mouse that hovers is never idle, since objects may move beneath it and need enter and exit
    // events.
    if (!input.mouseIsFinger || mousePosition != lastMousePosition || input.wheel() != Vec2(0)) return false;
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        const Input::Switch state = input.State(button);
        if (state.wentDown || state.wentUp || state.held) return false;
        const auto pointer = pointers.find(-1 - static_cast<int>(button));
        // A missing record means this button has not been processed yet, and a leftover press or
        // drag target still has to be cancelled, so both call for the full pass.
        if (pointer == pointers.end() || pointer->second.pressed || pointer->second.dragTarget) return false;
    }
    return true;
}

void PointerInputModule::ProcessMouse() {
    // Looking for what is under the mouse costs more than all else in a frame of a still page.
    if (MouseIdle()) {
        focusUnknown = true;
        return;
    }
    const Input& input = Input::Get();
    const Hit hit = FrontmostHit(mousePosition);
    focusedObject = hit.object;
    focusUnknown = false;
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        const int id = -1 - static_cast<int>(button);
        const PointerEvent fresh{.pointerId = id, .button = button, .position = mousePosition};
        // An existing record is kept, because its lastPressed, clickTime and clickCount are what
        // join two presses into a double click. The ids are -1, -2 and -3 for left, right and
        // middle.
        PointerEvent& pointer = pointers.try_emplace(id, fresh).first->second;
        Place(pointer, mousePosition, hit);
        pointer.scroll = input.wheel();

        if (input.State(button).wentDown) Press(pointer);
        if (input.State(button).wentUp) Release(pointer);
        // A press that was cancelled in the background has no release.
        if (!input.State(button).held && (pointer.pressed || pointer.dragTarget)) Cancel(pointer);
        // Only the left button's record follows the hovering mouse, or each object would be
        // entered three times.
        if (button == MouseButton::Left && !input.mouseIsFinger) Enter(pointer, hit.object);
        Drag(pointer);
    }
    // All three records carry the wheel's turn, but the event is sent once, with the left button's
    // record that the loop has just filled.
    if (input.wheel() != Vec2(0)) DeliverUpwards(hit.object, &ScrollHandler::OnScroll, pointers.at(-1));
}

void PointerInputModule::Press(PointerEvent& pointer) {
    const Ref<Object> under = pointer.hit.object;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.change = Vec2(0);
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.hit;
    // Pressing away from the selected object clears the selection. This comes before the down
    // event, so that a handler which selects its object there is not undone.
    if (NearestHandler<SelectHandler>(under) != system().selected()) system().Select(nullptr);
    if (IsFinger(pointer)) Enter(pointer, under);

    const Ref<Object> taker = DeliverUpwards(under, &PointerDownHandler::OnPointerDown, pointer);
    pointer.clickTarget = NearestHandler<PointerClickHandler>(under);
    // Without a down handler the click handler takes the press, so it still receives the up event.
    pointer.pressed = taker ? taker : pointer.clickTarget;
    pointer.rawPressed = under;

    const double now = Clock::Get().realTime();
    // The time runs from the previous press, not the first. Presses on one handler at 10.0, 10.2
    // and 10.4 seconds count 1, 2 and 3; another at 10.8 starts again at 1.
    const bool again = pointer.pressed == pointer.lastPressed && now - pointer.clickTime < kDoubleClickSeconds;
    pointer.clickCount = again ? pointer.clickCount + 1 : 1;
    pointer.clickTime = now;
    pointer.lastPressed = pointer.pressed;

    // Chosen apart from the pressed handler: a press on a button inside a draggable list can have
    // the button as pressed and the list as drag target.
    pointer.dragTarget = NearestHandler<DragHandler>(under);
    Deliver(pointer.dragTarget, &PotentialDragHandler::OnPotentialDrag, pointer);
}

void PointerInputModule::Release(PointerEvent& pointer) {
    const Ref<Object> under = pointer.hit.object;
    Deliver(pointer.pressed, &PointerUpHandler::OnPointerUp, pointer);
    // Compares handlers rather than the objects hit, so press and release may fall on different
    // children of one button.
    if (pointer.eligibleForClick && pointer.clickTarget == NearestHandler<PointerClickHandler>(under)) {
        Deliver(pointer.clickTarget, &PointerClickHandler::OnPointerClick, pointer);
    }
    // The drop comes before EndDrag, so its handler can still read dragTarget from the event.
    if (pointer.dragging && pointer.dragTarget) DeliverUpwards(under, &DropHandler::OnDrop, pointer);
    ForgetPress(pointer);
    EndDrag(pointer);
    if (IsFinger(pointer)) Enter(pointer, nullptr);
}

void PointerInputModule::Drag(PointerEvent& pointer) {
    if (!pointer.dragTarget || pointer.change == Vec2(0)) return;
    if (!pointer.dragging) {
        const float travelled = glm::distance(pointer.position, pointer.pressPosition);
        // The distance is taken from the press, so slow movement adds up. With a threshold of 10
        // and steps of 4 pixels in a line, the drag begins at the third step, at 12. A handler can
        // clear useDragThreshold during the press to begin with the first movement.
        if (pointer.useDragThreshold && travelled < system().dragThreshold) return;
        Deliver(pointer.dragTarget, &BeginDragHandler::OnBeginDrag, pointer);
        pointer.dragging = true;
    }
    // If one object has both roles the press lives on, and its release can still click. Otherwise
    // the press ends here, before the first drag event.
    if (pointer.pressed != pointer.dragTarget) {
        Deliver(pointer.pressed, &PointerUpHandler::OnPointerUp, pointer);
        ForgetPress(pointer);
    }
    Deliver(pointer.dragTarget, &DragHandler::OnDrag, pointer);
}

bool PointerInputModule::SendUpdateSelected() {
    InputEvent event;
    Deliver(system().selected(), &UpdateSelectedHandler::OnUpdateSelected, event);
    return event.used;
}

bool PointerInputModule::SendMove() {
    MoveEvent event;
    event.vector = {Input::Get().Axis(horizontalAxis), Input::Get().Axis(verticalAxis)};
    event.direction = DirectionOf(event.vector);
    if (event.direction == MoveDirection::None) {
        // Only the count is reset; lastMoveTime stays, so tapping a key quickly cannot beat the
        // repeat rate.
        consecutiveMoves = 0;
        return false;
    }
    const double now = Clock::Get().realTime();
    const bool sameWay = glm::dot(event.vector, lastMoveVector) > 0;
    // With the default values, a direction held from the start moves at once, again after 0.5
    // seconds, and then about every 0.1 seconds. A turn to the side or back is not the same way,
    // so it waits only the short pause and restarts the count at 1.
    const float pause = sameWay && consecutiveMoves == 1 ? repeatDelay : 1 / inputActionsPerSecond;
    // Returning false during the pause lets submit and cancel through while a direction is held.
    if (now <= lastMoveTime + pause) return false;

    Deliver(system().selected(), &MoveHandler::OnMove, event);
    consecutiveMoves = sameWay ? consecutiveMoves + 1 : 1;
    lastMoveTime = now;
    lastMoveVector = event.vector;
    return event.used;
}

void PointerInputModule::SendSubmitAndCancel() {
    InputEvent event;
    // Reacts to the frame in which the button goes down, so holding it does not repeat the event.
    if (Input::Get().ButtonWentDown(submitButton)) Deliver(system().selected(), &SubmitHandler::OnSubmit, event);
    if (Input::Get().ButtonWentDown(cancelButton)) Deliver(system().selected(), &CancelHandler::OnCancel, event);
}

}  // namespace engine
