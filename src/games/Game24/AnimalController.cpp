/*
 * Plays one animal's part in a round as a chain of timed steps. ShowSilhouette fades the cover in,
 * then switches on the skeleton behind it, sounds the call and opens the animal to taps.
 * PlayAnimalAnimation ends the round: the cover fades, the animal acts and shrinks, and the last
 * step asks the game controller for the next round. The tap handler and these steps share
 * _isClickable, which a tap clears until its call has had time to end.
 */
#include "games/Game24/AnimalController.h"

#include "engine/skeleton/SkeletonData.h"
#include "engine/time/Tweens.h"
#include "games/Game24/Game24Controller.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr float kHideSeconds = 0.25f;
constexpr float kRevealPause = 0.5f;
constexpr const char* kRevealAnimation = "animation";

}  // namespace

ENGINE_COMPONENT(AnimalController, "AnimalController");

void AnimalController::Describe(Fields<AnimalController>& fields) {
    fields.Add("animalSound", &AnimalController::animalSound).Required();
    fields.Add("animalSprite", &AnimalController::animalSprite).Required();
    fields.Add("animalSkeleton", &AnimalController::animalSkeleton).Required();
    fields.Add("animalsType", &AnimalController::animalsType);
    fields.Add("spriteForShelf", &AnimalController::spriteForShelf).Required();
    fields.Add("showAnimalDuration", &AnimalController::showAnimalDuration);
    fields.Add("scaleDuration", &AnimalController::scaleDuration);
    fields.Add("game24Controller", &AnimalController::game24Controller).Required();
    fields.Add("audioSource", &AnimalController::audioSource).Required();
    fields.Add("isDuck", &AnimalController::isDuck);
}

void AnimalController::Check() const {
    // The reveal is played by name, so a skeleton without that animation is refused here and not
    // in the middle of a round.
    if (!animalSkeleton->data().FindAnimation(kRevealAnimation)) {
        throw std::invalid_argument(animalSkeleton->Label() + " has no animation '" + kRevealAnimation + "'");
    }
    if (animalSkeleton->data().animations.empty()) throw std::invalid_argument(animalSkeleton->Label() + " has none");
}

void AnimalController::OnCreate() {
    _boxCollider2D = object().Get<BoxCollider>();
    if (!_boxCollider2D) throw std::runtime_error(Label() + " needs a box collider to be tapped on");
}

void AnimalController::ShowSilhouette() {
    _isClickable = false;
    tween::Fade(*animalSprite, 1, showAnimalDuration).Then(this, [this] {
        // The skeleton waits for the fade to finish; switched on earlier, the animal would show
        // through a half-faded silhouette.
        animalSkeleton->object().SetActive(true);
        PlaySound();
        Start(EnableClick());
    });
}

void AnimalController::HideSilhouette() {
    // A round won before its silhouette has fully appeared stops that fade-in, or it would bring the silhouette back
    // over the animal and leave it standing there for the rest of the game. The animal comes out as the fade-in would
    // have let it; its call is heard with its reveal, and not twice.
    tween::Kill(*animalSprite);
    animalSkeleton->object().SetActive(true);
    tween::Fade(*animalSprite, 0, kHideSeconds).Then(this, [this] { _isClickable = false; });
}

void AnimalController::PlayAnimalAnimation() {
    _isClickable = false;
    // The collider goes off along with the flag, because an EnableClick still waiting from an
    // earlier tap can set the flag again.
    _boxCollider2D->SetEnabled(false);
    HideSilhouette();
    Start(DelayShowAnimal(kRevealPause));
}

void AnimalController::PlaySound() {
    if (!animalSound) return;
    if (audioSource->playing()) audioSource->Stop();
    audioSource->PlayClip(animalSound);
}

Routine AnimalController::DelayShowAnimal(float duration) {
    co_await Seconds(duration);
    if (!isDuck) PlaySound();
    animalSkeleton->Play(0, kRevealAnimation, false);
    // With a first listed animation of 2 s and scaleDuration 0.4, the shrink starts 2.4 s after
    // the reveal and takes 0.4 s, and the next round follows 0.4 s later, 3.2 s in all.
    Start(ScaleDownSkeleton(animalSkeleton->data().animations.front().duration + scaleDuration));
}

Routine AnimalController::ScaleDownSkeleton(float duration) {
    co_await Seconds(duration);
    tween::Scale(animalSkeleton->object(), 0.f, scaleDuration).Then(this, [this] {
        Start(game24Controller->StartNextIterationDelay(scaleDuration));
    });
}

Routine AnimalController::EnableClick() {
    // The clip's own length is the wait, so animalSound must be set here, although PlaySound
    // accepts an empty one.
    co_await Seconds(animalSound->seconds);
    _isClickable = true;
}

void AnimalController::OnPointerClick(PointerEvent&) {
    if (!_isClickable) return;
    _isClickable = false;
    Log("OnPointerClickWorking");
    PlaySound();
    Start(EnableClick());
}

}  // namespace Quillo
