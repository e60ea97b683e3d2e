// A skeleton-animated picture that answers the finger: it plays its enter, exit and tap animations, reacts while it
// is dragged over drop areas, and rests in its idle loop between them.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/input/Handlers.h"
#include "engine/skeleton/UiSkeleton.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/GameElement.h"

namespace Quillo::UI {

enum class InteractiveElementAnimationState {
    IdleAnimation,
    TapAnimation,
    ExitAnimation,
    EnterAnimation,
    DragEndAnimation
};

/// Tells listeners that the finger entered, left or tapped it.
class InteractiveElement : public GameElement,
                           public engine::PointerClickHandler,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler {
public:
    static void Describe(engine::Fields<InteractiveElement>&) {}

    engine::Event<InteractiveElement&> Entered;
    engine::Event<InteractiveElement&> Exited;
    engine::Event<InteractiveElement&> Tapped;

private:
    void OnPointerClick(engine::PointerEvent&) override { Tapped.Raise(*this); }
    void OnPointerEnter(engine::PointerEvent&) override { Entered.Raise(*this); }
    void OnPointerExit(engine::PointerEvent&) override { Exited.Raise(*this); }
};

/// Every animation plays on track 0. An empty name means no animation.
class ElementAnimator : public engine::Component {
public:
    static void Describe(engine::Fields<ElementAnimator>& fields);

    /// Raised whenever an animation starts, with its length in seconds.
    engine::Event<InteractiveElementAnimationState, float> StateChanged;

    /// Seconds of the animation now on track 0; 0 with none.
    float CurrentAnimationDuration() const;
    /// Nothing for an empty name or the one playing now; the idle loop is queued behind the others.
    void TryPlayAnimation(const std::string& animationName);
    /// Nothing while the source plays.
    void PlaySound(const std::shared_ptr<engine::Clip>& clip);

    engine::Ref<engine::UiSkeleton> visual;
    std::string enterAnimation;
    std::string exitAnimation;
    std::string tapAnimation;
    std::string idleAnimation;
    std::string enteredInCorrectAreaAnimation;
    std::string enteredInIncorrectAreaAnimation;
    std::string exitedFromCorrectAreaAnimation;
    std::string exitedFromIncorrectAreaAnimation;
    std::shared_ptr<engine::Clip> tapSound;

private:
    void Check() const override;
    void OnCreate() override;
    InteractiveElementAnimationState StateOf(const std::string& name) const;

    engine::Ref<DragAndDropSystem::DraggableElement> draggableElement;
    engine::Ref<InteractiveElement> interactiveElement;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace Quillo::UI
