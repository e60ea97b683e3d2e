/*
 * Plays the hint hand's shows as a routine. The public show calls turn their points into strokes,
 * one per press, and pass them to Show, which launches Play on the scene's hand if it is idle.
 * Play fades the hand in, presses, moves, releases and fades out for each stroke. It keeps
 * `_isBusy` set meanwhile, which is what makes Show drop further requests.
 */
#include "gameplay/Hint/HintController.h"

#include "engine/time/Tweens.h"

using namespace engine;

namespace {

constexpr float kTapStepSeconds = 0.35f;
constexpr float kPressedScale = 0.9f;

Ref<HintController> instance;

}  // namespace

ENGINE_COMPONENT(HintController, "HintController");

void HintController::Describe(Fields<HintController>& fields) {
    fields.Add("hintSpriteRenderer", &HintController::hintSpriteRenderer).Required();
}

HintController* HintController::Instance() {
    return instance.get();
}

void HintController::OnCreate() {
    // Set before hiding, because HideHint reaches the sprite through `instance`.
    instance = this;
    HideHint();
}

void HintController::HideHint() {
    // Only the sprite is switched off; `_isBusy` stays as it is, so a new show is still dropped
    // until the running one ends.
    if (instance) instance->hintSpriteRenderer->SetEnabled(false);
}

void HintController::ShowHint(const Object& from, const Object& to, float showHideDuration, float moveDuration) {
    ShowHint(from.position(), to.position(), showHideDuration, moveDuration);
}

void HintController::ShowHint(Vec3 from, Vec3 to, float showHideDuration, float moveDuration) {
    Show({Stroke{from, to}}, showHideDuration, moveDuration);
}

void HintController::ShowHint(Vec3 from, Vec3 first, Vec3 second, Vec3 final, float showHideDuration,
                              float moveDuration) {
    Show({Stroke{from, first, second, final}}, showHideDuration, moveDuration);
}

void HintController::ShowHintZigZag(const Object& from, const Object& first, const Object& second, const Object& final,
                                    float showHideDuration, float moveDuration) {
    ShowHint(from.position(), first.position(), second.position(), final.position(), showHideDuration, moveDuration);
}

void HintController::ShowHintInOnePoinWitoutMoving(Vec3 to) {
    // A stroke of one point has no legs to move along, so the move time of 0 is not used. The four
    // steps of 0.35 seconds make a tap last about 1.4 seconds.
    Show({Stroke{to}}, kTapStepSeconds, 0);
}

void HintController::ShowHintInTwoPoinWitoutMoving(Vec3 from, Vec3 to) {
    // Two strokes, not one of two points: the hand lifts and fades out before it appears at the
    // second place.
    Show({Stroke{from}, Stroke{to}}, kTapStepSeconds, 0);
}

void HintController::Show(std::vector<Stroke> strokes, float stepSeconds, float moveSeconds) {
    if (instance && !instance->_isBusy) instance->Launch(instance->Play(std::move(strokes), stepSeconds, moveSeconds));
}

// The strokes are taken by value so that they live in the routine's frame across its waits.
Routine HintController::Play(std::vector<Stroke> strokes, float stepSeconds, float moveSeconds) {
    _isBusy = true;
    // Made transparent before it is enabled, so the hand does not flash at its last place.
    hintSpriteRenderer->color = Color().WithAlpha(0);
    hintSpriteRenderer->SetEnabled(true);
    for (const Stroke& stroke : strokes) {
        transform().SetPosition(stroke.front());
        co_await tween::Fade(*hintSpriteRenderer, 1, stepSeconds);
        co_await tween::Scale(hintSpriteRenderer->object(), kPressedScale, stepSeconds);
        _isPressed = true;
        for (size_t i = 1; i < stroke.size(); ++i) {
            // The move time is shared equally between the legs, whatever their length: four points
            // in 1.5 seconds give three legs of 0.5. The divisor is at least 1, since the loop
            // body needs a second point.
            co_await tween::Move(object(), stroke[i], moveSeconds / static_cast<float>(stroke.size() - 1));
        }
        _isPressed = false;
        co_await tween::Scale(hintSpriteRenderer->object(), 1.f, stepSeconds);
        co_await tween::Fade(*hintSpriteRenderer, 0, stepSeconds);
    }
    hintSpriteRenderer->SetEnabled(false);
    _isBusy = false;
}

std::optional<Vec2> HintController::PointedAt() const {
    // A hand hidden in the middle of a show points at nothing, and so does not count as pressing
    // either.
    if (!hintSpriteRenderer || !hintSpriteRenderer->running()) return std::nullopt;
    return Vec2(transform().position());
}
