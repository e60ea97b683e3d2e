// An orange on the tree: while it is the next one it pulses, and a tap on it (or on one of its little group) sends the
// climber to its branch. Taken, it vanishes with its group.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/input/Handlers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Tween.h"

class HintManager;

namespace Quillo {

class CharacterJump;
class Game29Controller;

class Orange : public engine::Component,
               public engine::PointerDownHandler,
               public engine::PointerUpHandler,
               public engine::TriggerHandler {
public:
    static void Describe(engine::Fields<Orange>& fields);

    /// Sends the climber here.
    void ClickedOrange();
    /// Makes the orange's group vanish one after another, and the orange itself when it was tapped.
    void DisAppearOrange();
    /// Shrinks the orange away, then its group.
    void EnableClickEffect();
    /// Lets the group be tapped too, and makes it pulse.
    void EnableOtherOranges();
    void PulsingEffect();
    /// Once, unless the orange's sound is still playing.
    void PlayCustomSound(const std::shared_ptr<engine::Clip>& clip);
    engine::Vec3 GetPosition() const { return positionToLand; }
    bool IsClicked() const { return isClicked; }
    void SetClicked() { isClicked = true; }
    const std::vector<engine::Ref<engine::Object>>& Group() const { return leftOranges; }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnTriggerEnter(engine::BoxCollider& other) override;

private:
    void Check() const override;
    engine::Routine VanishGroup();
    /// Shrinks an object away with the orange's sound; the object is switched off at the end.
    engine::Tween Vanish(engine::Object& target);

    engine::Vec3 positionToLand{0};  // never on the middle line
    engine::Ref<CharacterJump> characterJump;
    engine::Ref<Game29Controller> gameController;
    bool isClicked = false;
    std::vector<engine::Ref<engine::Object>> leftOranges;  // none, one or three
    std::shared_ptr<engine::Clip> disAppearSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<HintManager> hintManager;
};

/// One orange of a group: a tap on it counts as a tap on the orange that the group belongs to.
class FinalOrange : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Fields<FinalOrange>& fields);

    void PulsingEffect();
    void OnPointerDown(engine::PointerEvent&) override {}
    void OnPointerUp(engine::PointerEvent& event) override;

private:
    engine::Ref<Orange> clickableOrange;
    engine::Ref<Game29Controller> game29Controller;
};

}  // namespace Quillo
