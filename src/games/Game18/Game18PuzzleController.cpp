/*
 * Turns one quarter of the picture and decides when it is upright. Shuffle turns and taps share
 * RotateRoutine and its count of quarter turns, but only a tap goes on to CheckComplete, which
 * reports to the controller. touchBlocked keeps taps out while the piece turns.
 */
#include "games/Game18/Game18PuzzleController.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/time/Tweens.h"
#include "gameplay/Hint/HintController.h"
#include "games/Game18/Game18Controller.h"

using namespace engine;

namespace {

constexpr int kShown = 10;
constexpr int kHidden = -2;
constexpr float kDealtScale = 0.85f;
constexpr float kTurningScale = 0.75f;
constexpr float kShadowShare = 0.5f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kFlash = 0.5f;
constexpr float kFlashSeconds = 0.2f;
constexpr int kMostShuffleTurns = 3;

}  // namespace

ENGINE_COMPONENT(Game18PuzzleController, "Game18PuzzleController");

void Game18PuzzleController::Describe(Fields<Game18PuzzleController>& fields) {
    fields.Add("spriteRenderer", &Game18PuzzleController::spriteRenderer).Required();
    fields.Add("puzzleShadow", &Game18PuzzleController::puzzleShadow).Required();
    fields.Add("puzzleHighlite", &Game18PuzzleController::puzzleHighlite).Required();
    fields.Add("game18Controller", &Game18PuzzleController::game18Controller).Required();
}

void Game18PuzzleController::OnColliderDown() {
    if (touchBlocked || puzzleCorrect) return;
    HintController::HideHint();
    Start(RotateAndCheck());
}

Routine Game18PuzzleController::RotateAndCheck() {
    touchBlocked = true;
    co_await RotateRoutine();
    CheckComplete();
}

void Game18PuzzleController::ShuffleRotation() {
    touchBlocked = true;
    // The upper bound is left out, so this gives 1 to 3 turns; 4 would bring the piece back
    // upright.
    Start(RotatePuzzle(Random::Get().Int(1, kMostShuffleTurns + 1)));
}

Routine Game18PuzzleController::RotatePuzzle(int rotateTimes) {
    co_await NextFrame();
    for (int turn = 0; turn < rotateTimes; ++turn) co_await RotateRoutine();
    touchBlocked = false;
}

Routine Game18PuzzleController::RotateRoutine() {
    game18Controller->PlayRotateSound();
    ++rotations;
    // Brings the angle into 0 to 360 before the turn, so it cannot drift: -90 becomes 270, and the
    // target is then 180.
    const float upright = std::fmod(std::fmod(transform().angle, 360.f) + 360.f, 360.f);
    transform().angle = upright;
    puzzleShadow->angle = upright;
    const float target = upright - 90;  // a clockwise quarter turn on screen

    Sequence(&transform())
        .Append(tween::Scale(transform(), kTurningScale, kTurnSeconds / 2))
        .Append(tween::Scale(transform(), kDealtScale, kTurnSeconds / 2));
    Sequence(puzzleShadow.get())
        .Append(tween::Scale(*puzzleShadow, kTurningScale * kShadowShare, kTurnSeconds / 2))
        .Append(tween::Scale(*puzzleShadow, kDealtScale * kShadowShare, kTurnSeconds / 2));
    tween::TurnLocal(*puzzleShadow, target, kTurnSeconds, TurnMode::Full);
    tween::TurnLocal(transform(), target, kTurnSeconds, TurnMode::Full);
    // Lasts as long as the turn and both halves of the scaling, so the next turn starts from a
    // finished one.
    co_await Seconds(kTurnSeconds);
}

void Game18PuzzleController::CheckComplete() {
    touchBlocked = false;
    // Four quarter turns make a full circle: after a shuffle of 3 one tap is enough, after a
    // shuffle of 1 it takes three.
    if (rotations % 4 == 0) {
        // Set before the controller is called, because its search for the next hint skips pieces
        // marked correct.
        puzzleCorrect = true;
        PlayPuzzleCorrectAnimation();
        Start(game18Controller->CheckPuzzleComplete());
    }
    game18Controller->UpdateHint();
}

void Game18PuzzleController::PlayPuzzleCorrectAnimation() {
    game18Controller->PlayPuzzleCorrect();
    tween::Fade(*puzzleHighlite, kFlash, kFlashSeconds).Then(this, [this] {
        tween::Fade(*puzzleHighlite, 0, kFlashSeconds);
    });
}

void Game18PuzzleController::ScaleTo(float targetValue) {
    tween::Scale(transform(), targetValue, kScaleSeconds);
    tween::Scale(*puzzleShadow, targetValue * kShadowShare, kScaleSeconds);
}

void Game18PuzzleController::ShowPuzzle() {
    spriteRenderer->order = kShown;
}

void Game18PuzzleController::HideObject() {
    spriteRenderer->order = kHidden;
}

// Does not lift touchBlocked, so the empty piece ignores taps until its next shuffle ends. The
// count and the angle must be cleared together, as the count alone decides what is upright.
void Game18PuzzleController::ResetPuzzle() {
    puzzleCorrect = false;
    rotations = 0;
    transform().angle = 0;
    puzzleShadow->angle = 0;
    spriteRenderer->picture = nullptr;
    ShowPuzzle();
}
