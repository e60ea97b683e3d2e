/*
 * Counts idle time and, when it runs out, shows a hand moving from a waiting element to an area
 * that takes it. OnFrame first lets the start delay pass, then runs the idle timer, which
 * ResetTimer can set back, and calls TryShow. The choice goes through ShowHint and ActivateHint to
 * Play, a routine that runs over many frames while _isBusy turns further shows away.
 */
#include "gameplay/GameSystems/DragSystem/HintController.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Tweens.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"

using namespace engine;

ENGINE_COMPONENT(Quillo::HintController, "Quillo.HintController");

namespace Quillo {

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kShowHideSeconds = 0.3f;
constexpr float kMoveSeconds = 1;

Ref<HintController> instance;

// Judges by the object's position alone: one whose position is outside the screen counts as hidden
// even if part of it can be seen.
bool OnScreen(const Object& object) {
    return HintController::IsVisibleScreenPoint(Camera::MainToScreen() * Vec2(object.position()));
}

}  // namespace

void HintController::Describe(Fields<HintController>& fields) {
    fields.Add("hintSpriteRenderer", &HintController::hintSpriteRenderer).Required();
    fields.Add("dropAreas", &HintController::dropAreas);
    fields.Add("timeForTip", &HintController::timeForTip);
    fields.Add("_delayBeforeStartGame", &HintController::_delayBeforeStartGame);
}

HintController* HintController::Instance() {
    return instance.get();
}

void HintController::OnCreate() {
    instance = this;
    _transform = &object();
    hintSpriteRenderer->SetEnabled(false);
}

bool HintController::IsVisibleScreenPoint(Vec2 screenPoint) {
    const Vec2 size = Screen::Get().size();
    // The far edges are excluded: at a width of 1080, x = 1079.5 is visible and x = 1080 is not.
    return screenPoint.x >= 0 && screenPoint.x < size.x && screenPoint.y >= 0 && screenPoint.y < size.y;
}

void HintController::OnFrame(float seconds) {
    if (!_isStart) {
        startTimer += seconds;
        if (startTimer > _delayBeforeStartGame) _isStart = true;
        return;
    }
    timer += seconds;
    if (timer <= timeForTip) return;
    // Reset even if TryShow finds nothing, so the next search waits a full timeForTip. The timer
    // also runs during a show: one from TryShow takes 0.3 * 4 + 1 = 2.2 seconds, which with
    // timeForTip at 8 leaves about 5.8 seconds before the next.
    timer = 0;
    TryShow();
}

// The first visible area, in list order, with a visible element it takes that is out and not yet done.
void HintController::TryShow() {
    for (const Ref<DragAndDropSystem::DropArea>& area : dropAreas) {
        if (!area || !OnScreen(area->object())) continue;
        for (const Ref<DragAndDropSystem::DraggableElement>& element : area->availableItemsForDrop) {
            if (!element || element->IsHandled() || !element->IsSpawned() || !OnScreen(element->object())) continue;
            ShowHint(element->object(), area->object(), kShowHideSeconds, kMoveSeconds);
            return;
        }
    }
}

void HintController::ShowHint(const Object& from, const Object& to, float showHideDuration, float moveDuration) {
    ActivateHint(from.position(), to.position(), showHideDuration, moveDuration);
}

void HintController::ActivateHint(Vec3 from, Vec3 to, float showHideDuration, float moveDuration) {
    if (_isBusy) return;
    Launch(Play(from, to, showHideDuration, moveDuration));
}

// Takes both points by value, so the hand heads for where the objects stood when the show was
// requested, even if they move meanwhile.
Routine HintController::Play(Vec3 from, Vec3 to, float showHideDuration, float moveDuration) {
    _isBusy = true;
    hintSpriteRenderer->SetEnabled(true);
    hintSpriteRenderer->color = Color().WithAlpha(0);
    // Moves in x and y only; the hand keeps its own depth here and in the glide below.
    _transform->SetPosition(Vec3(Vec2(from), _transform->position().z));
    co_await tween::Fade(*hintSpriteRenderer, 1, showHideDuration);
    co_await tween::Scale(hintSpriteRenderer->object(), kPressedScale, showHideDuration);
    isPressed = true;
    co_await tween::Move(*_transform, Vec3(Vec2(to), _transform->position().z), moveDuration);
    isPressed = false;
    co_await tween::Scale(hintSpriteRenderer->object(), 1.f, showHideDuration);
    co_await tween::Fade(*hintSpriteRenderer, 0, showHideDuration);
    hintSpriteRenderer->SetEnabled(false);
    _isBusy = false;
}

std::optional<Vec2> HintController::PointedAt() const {
    // Play switches the sprite on for the length of a show, so a sprite that is not running means
    // nothing is being pointed at.
    if (!hintSpriteRenderer || !hintSpriteRenderer->running()) return std::nullopt;
    return Vec2(transform().position());
}

}  // namespace Quillo
