/*
 * Drives the climber's jumps, its cheer on a tap and its closing dance. PlayerJump takes the next
 * orange from the controller, starts the animation, the camera and the move together, and on
 * landing calls ActivateCollider, which readies the next orange or ends the game. Jumps and cheers
 * share `isClickable`: each clears it and starts a timer that sets it again.
 */
#include "games/Game29/CharacterJump.h"

#include "engine/audio/Sounds.h"
#include "engine/time/Tweens.h"
#include "gameplay/Hint/HintManager.h"
#include "games/Game29/Game29Controller.h"
#include "games/Game29/MoveCamera.h"
#include "games/Game29/Orange.h"

using namespace engine;

namespace Quillo {

namespace {

// Times from the start of a jump. kJumpLockSeconds is both when the idle animation begins and when
// taps count again.
constexpr float kJumpLockSeconds = 1.033f;
constexpr float kJumpStartsAt = 0.333f;
constexpr float kJumpFinishesAt = 0.7f;
constexpr float kTapLockSeconds = 2.233f;
constexpr float kJumpPower = 1;

}  // namespace

ENGINE_COMPONENT(CharacterJump, "CharacterJump");

void CharacterJump::Describe(Fields<CharacterJump>& fields) {
    fields.Add("skeletonAnimation", &CharacterJump::skeletonAnimation).Required();
    fields.Add("positionToJump", &CharacterJump::positionToJump);
    fields.Add("jumpDuration", &CharacterJump::jumpDuration);
    fields.Add("gameController", &CharacterJump::gameController).Required();
    fields.Add("moveCamera", &CharacterJump::moveCamera).Required();
    fields.Add("isClickable", &CharacterJump::isClickable);
    fields.Add("jumpSound", &CharacterJump::jumpSound).Required();
    fields.Add("happySound", &CharacterJump::happySound).Required();
    fields.Add("hintManager", &CharacterJump::hintManager).Required();
}

void CharacterJump::PlayerJump() {
    Orange* next = gameController->GetOrange();
    if (!next) return;
    positionToJump = next->GetPosition();
    const float x = transform().position().x;
    // From exactly the middle the climber goes the way of its landing spot, so that the climb goes on.
    const bool leftwards = x > 0 || (x == 0 && positionToJump.x < 0);
    if (leftwards) {
        JumpLeft();
    } else {
        JumpRight();
    }
    // Measured before the tween moves the climber: from y 2 to y 5.5 the camera is asked to rise
    // by 3.5.
    moveCameraValue = DifferenceBetweenValues(transform().position().y, positionToJump.y);
    moveCamera->MoveUp(moveCameraValue, jumpDuration);
    tween::Jump(transform(), positionToJump, kJumpPower, 1, jumpDuration).Then(this, [this] {
        gameController->ActivateCollider();
    });
}

void CharacterJump::JumpLeft() {
    Jump("jump-left", "jump-start-left", "jump-finish-left", "idle-right");
}

void CharacterJump::JumpRight() {
    Jump("jump-right", "jump-start-right", "jump-finish-right", "idle-left");
}

void CharacterJump::Jump(const char* take, const char* start, const char* finish, const char* landed) {
    Sounds::Get().PlaySound(jumpSound);
    isClickable = false;
    Start(EnableClickable(kJumpLockSeconds));
    skeletonAnimation->Play(0, take, false);
    // The queued delays are gaps between steps, so the times are subtracted: start at 0.333,
    // finish 0.367 later at 0.7, idle 0.333 later at 1.033.
    skeletonAnimation->Queue(0, start, false, kJumpStartsAt);
    skeletonAnimation->Queue(0, finish, false, kJumpFinishesAt - kJumpStartsAt);
    skeletonAnimation->Queue(0, landed, true, kJumpLockSeconds - kJumpFinishesAt);
}

void CharacterJump::FinalAnimations() {
    isClickable = false;
    Sounds::Get().PlaySound(happySound);
    skeletonAnimation->Play(0, "fun-right", true);
}

Routine CharacterJump::EnableClickable(float duration) {
    co_await Seconds(duration);
    isClickable = true;
}

void CharacterJump::OnPointerUp(PointerEvent&) {
    // The last landing can come before the jump's timer ends (a jump of 1 second against a lock of
    // 1.033). The timer then sets `isClickable` again, so the end of the game is tested as well.
    if (gameController->IsGameEnded() || !isClickable) return;
    hintManager->ResetHint();
    const float x = transform().position().x;
    // In the middle there is no side to face, so a tap there only resets the hint.
    if (x == 0) return;
    Sounds::Get().PlaySound(happySound);
    skeletonAnimation->Play(0, x > 0 ? "tap-left" : "tap-right", false);
    skeletonAnimation->Queue(0, x > 0 ? "idle-left" : "idle-right", true, kTapLockSeconds);
    isClickable = false;
    Start(EnableClickable(kTapLockSeconds));
}

}  // namespace Quillo
