/*
 * Plays one character's part in a round: growing in, the bubble, the wrong and right reactions,
 * shrinking out. Game22Controller calls these methods and does the waiting, as the tweens and
 * animations are only started here. The right reaction goes back through
 * Game22Controller::Instance for its delayed sound.
 */
#include "games/Game22/Game22IterationObject.h"

#include "engine/time/Tweens.h"
#include "games/Game22/Game22Controller.h"

namespace Quillo {

using namespace engine;

namespace {

constexpr int kOnStageOrder = -2;
constexpr int kOffStageOrder = -10;

}  // namespace

void Game22IterationObject::Describe(Fields<Game22IterationObject>& fields) {
    fields.Add("skeletonObject", &Game22IterationObject::skeletonObject).Required();
    fields.Add("_tapClip", &Game22IterationObject::_tapClip);
    fields.Add("TapSound", &Game22IterationObject::TapSound);
    fields.Add("renderer", &Game22IterationObject::renderer).Required();
    fields.Add("dragItem", &Game22IterationObject::dragItem).Required();
    fields.Add("bubble", &Game22IterationObject::bubble).Required();
    fields.Add("scaleInTime", &Game22IterationObject::scaleInTime);
    fields.Add("bubbleTime", &Game22IterationObject::bubbleTime);
    fields.Add("timeToWaitAfter", &Game22IterationObject::timeToWaitAfter);
    fields.Add("joySound", &Game22IterationObject::joySound);
    fields.Add("joySoundDelay", &Game22IterationObject::joySoundDelay);
}

void Game22IterationObject::ShowSkeletonObject() const {
    renderer->order = kOnStageOrder;
    tween::Scale(renderer->object(), 1.f, scaleInTime).Eased(Ease::OutBack);
    skeletonObject->Play(0, "idle", true);
}

void Game22IterationObject::HideSkeletonObject() const {
    // The callback holds a copy of this object, so it does not depend on how long the original
    // lives. The order drops to -10 only after the shrink, not while the character is still in
    // view.
    tween::Scale(renderer->object(), 0.f, scaleInTime).Eased(Ease::InOutSine).Then(renderer, [character = *this] {
        character.HideSkeletonObjectImmediate();
    });
}

void Game22IterationObject::HideSkeletonObjectImmediate() const {
    renderer->order = kOffStageOrder;
    renderer->object().scale = Vec3(0);
}

void Game22IterationObject::ShowBubble() const {
    tween::Scale(*bubble, 1.f, bubbleTime).Eased(Ease::OutBack);
}

void Game22IterationObject::HideBubble() const {
    tween::Scale(*bubble, 0.f, bubbleTime).Eased(Ease::InOutSine);
}

void Game22IterationObject::PlayIdleAnimation() const {
    skeletonObject->Play(0, "idle", true);
}

void Game22IterationObject::PlayWrongAnimation() const {
    skeletonObject->Play(0, "wrong", false);
    // Queued behind the single run, so the character falls back to its idle loop afterwards.
    skeletonObject->Queue(0, "idle", true);
}

void Game22IterationObject::PlayCorrectAnimation() const {
    Log("PLAY CORRECT ANIMATION");
    // Without a running controller the animation plays silently.
    if (Game22Controller* game = Game22Controller::Instance()) game->PlaySound(joySound, joySoundDelay);
    skeletonObject->Play(0, "right", false);
    skeletonObject->Queue(0, "idle", true);
}

// Gives 0 when _tapClip names no animation of this skeleton, so a caller must be ready for a tap
// of no length.
float Game22IterationObject::TapSeconds() const {
    const Animation* tap = skeletonObject->data().FindAnimation(_tapClip);
    return tap ? tap->duration : 0;
}

}  // namespace Quillo
