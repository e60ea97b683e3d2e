/*
 * Turns touches and drag events into skeleton animations on track 0, with an optional idle loop
 * between them. OnCreate subscribes to whichever of the interactive and draggable components the
 * object has, and their events end in TryPlayAnimation, which plays an animation once and queues
 * the idle loop behind it. Started entries on that track are translated by StateOf and announced
 * through StateChanged with the current animation's length.
 */
#include "gameplay/GameSystems/ElementAnimator.h"

ENGINE_COMPONENT(Quillo::UI::InteractiveElement, "InteractiveElement");
ENGINE_COMPONENT(Quillo::UI::ElementAnimator, "ElementAnimator");

namespace Quillo::UI {

using namespace engine;

void ElementAnimator::Describe(Fields<ElementAnimator>& fields) {
    fields.Add("visual", &ElementAnimator::visual).Required();
    fields.Add("enterAnimation", &ElementAnimator::enterAnimation);
    fields.Add("exitAnimation", &ElementAnimator::exitAnimation);
    fields.Add("tapAnimation", &ElementAnimator::tapAnimation);
    fields.Add("idleAnimation", &ElementAnimator::idleAnimation);
    fields.Add("enteredInCorrectAreaAnimation", &ElementAnimator::enteredInCorrectAreaAnimation);
    fields.Add("enteredInIncorrectAreaAnimation", &ElementAnimator::enteredInIncorrectAreaAnimation);
    fields.Add("exitedFromCorrectAreaAnimation", &ElementAnimator::exitedFromCorrectAreaAnimation);
    fields.Add("exitedFromIncorrectAreaAnimation", &ElementAnimator::exitedFromIncorrectAreaAnimation);
    fields.Add("tapSound", &ElementAnimator::tapSound);
}

// The idle loop is set at creation and every later play is compared with what runs, so it must exist.
void ElementAnimator::Check() const {
    // An empty name is allowed and means that there is no idle loop.
    if (idleAnimation.empty()) return;
    if (!visual->data().FindAnimation(idleAnimation))
        throw std::runtime_error("idleAnimation names no animation of the skeleton");
}

void ElementAnimator::OnCreate() {
    // These three components are optional, and a null one simply leaves out its sound or its
    // subscriptions.
    audioSource = object().Get<AudioSource>();
    interactiveElement = object().Get<InteractiveElement>();
    draggableElement = object().Get<DragAndDropSystem::DraggableElement>();
    if (interactiveElement) {
        interactiveElement->Entered.Subscribe(Owner(this),
                                              [this](InteractiveElement&) { TryPlayAnimation(enterAnimation); });
        interactiveElement->Exited.Subscribe(Owner(this),
                                             [this](InteractiveElement&) { TryPlayAnimation(exitAnimation); });
        interactiveElement->Tapped.Subscribe(Owner(this),
                                             [this](InteractiveElement&) { TryPlayAnimation(tapAnimation); });
    }
    if (draggableElement) {
        draggableElement->EnteredInDropArea.Subscribe(
            Owner(this), [this](DragAndDropSystem::DraggableElement&, bool isCorrect) {
                TryPlayAnimation(isCorrect ? enteredInCorrectAreaAnimation : enteredInIncorrectAreaAnimation);
            });
        draggableElement->ExitedFromDropArea.Subscribe(
            Owner(this), [this](DragAndDropSystem::DraggableElement&, bool isCorrect) {
                TryPlayAnimation(isCorrect ? exitedFromCorrectAreaAnimation : exitedFromIncorrectAreaAnimation);
            });
    }
    if (!idleAnimation.empty()) visual->Play(0, idleAnimation, true);
    visual->Started().Subscribe(Owner(this), [this](const TrackEntry& entry) {
        // Other tracks are ignored, since the state describes what plays on track 0.
        if (entry.track == 0) StateChanged.Raise(StateOf(entry.name()), CurrentAnimationDuration());
    });
}

// The order matters when names are shared: if tap and enter use the same animation, it is reported
// as a tap. Names that match none of the three, such as the drop area animations, are reported as
// idle.
InteractiveElementAnimationState ElementAnimator::StateOf(const std::string& name) const {
    if (name == tapAnimation) return InteractiveElementAnimationState::TapAnimation;
    if (name == exitAnimation) return InteractiveElementAnimationState::ExitAnimation;
    if (name == enterAnimation) return InteractiveElementAnimationState::EnterAnimation;
    return InteractiveElementAnimationState::IdleAnimation;
}

float ElementAnimator::CurrentAnimationDuration() const {
    const TrackEntry* current = visual->Current(0);
    // An empty track has no entry, and its duration is given as 0.
    return current ? current->duration() : 0;
}

void ElementAnimator::TryPlayAnimation(const std::string& animationName) {
    if (animationName.empty()) return;
    // The draggable raises its area events in each frame of a drag, so without this test the
    // animation would restart every frame and never get past its beginning. It also means that a
    // tap during the tap animation restarts neither the animation nor its sound.
    if (const TrackEntry* current = visual->Current(0); current && current->name() == animationName) return;
    if (animationName == tapAnimation) {
        // PlaySound refuses while the source is playing, so whatever still sounds is stopped first
        // to let the tap be heard.
        if (audioSource) audioSource->Stop();
        PlaySound(tapSound);
    }
    visual->Play(0, animationName, false);
    // Queued rather than played, so the loop waits for the single run to finish: a tap during idle
    // gives idle, tap once, then idle again.
    if (!idleAnimation.empty()) visual->Queue(0, idleAnimation, true);
}

void ElementAnimator::PlaySound(const std::shared_ptr<Clip>& clip) {
    if (!audioSource || audioSource->playing()) return;
    audioSource->clip = clip;
    audioSource->Play();
}

}  // namespace Quillo::UI
