// What keeps the menu alive: Orvel with his three sandbags, the drifting clouds, the pulsing play control, and the
// small helpers they share.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/time/Tween.h"
#include "engine/ui/Text.h"
#include "gameplay/Common/DelayedRespawner.h"
#include "gameplay/GameSystems/ElementAnimator.h"
#include "shell/MainMenu/MainMenuStateSwitcher.h"

namespace Quillo::MainMenu::UI {

class OrvelBag : public engine::Component, public ICanSpawn {
public:
    static void Describe(engine::Fields<OrvelBag>& fields);

    void DropBag();
    void Respawn() override;
    engine::Object& SpawnPoint() override { throw std::logic_error("a sandbag has no spawn place"); }
    engine::Routine FallProcess();

    engine::Ref<engine::Object> screenRT;  // the screen's canvas, which the bag falls in
    engine::Ref<engine::AudioSource> dropSound;
    engine::Ref<engine::Object> bagRT;

    static constexpr float kFallTo = -250, kFallSeconds = 0.5f;

private:
    void OnCreate() override { bagRT = &object(); }
    void OnStart() override;

    engine::RoutineHandle fallProcess;
    bool hasFallen = false;
    engine::Ref<engine::Object> initialRoot;
    engine::Vec2 initialAnchoredPosition{0};
};

/// Each tap drops a bag and lifts him; the third sends him off the top of the screen, and he comes back with new
/// bags a little later.
class OrvelController : public engine::Component, public ICanSpawn {
public:
    static void Describe(engine::Fields<OrvelController>& fields);

    void PressOrvel();
    void FlyUp();
    void FlyAway();
    void SwitchInteractiveElementController();
    void Respawn() override;
    engine::Object& SpawnPoint() override { throw std::logic_error("Orvel has no spawn place"); }
    engine::Routine FlyAwayProcess();
    engine::Routine AppearSoundDelayer();

    std::vector<engine::Ref<OrvelBag>> bags;
    engine::Ref<engine::Component> interactiveElement;  // his tap target, on while he can be tapped
    engine::Ref<DelayedRespawner> respawner;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<MainMenuStateSwitcher> screenStateController;
    engine::Ref<engine::AudioSource> orvelFlyAwaySound, orvelAppearSound;
    engine::Ref<engine::Object> orvelRT;
    engine::Ref<engine::Object> skeletonTransform, longPhonePosition;

    static constexpr float kLift = 150, kLiftSeconds = 1.5f, kClimbPerFrame = 8, kComeBackFrom = 999;
    static constexpr float kComeBackSeconds = 3, kRespawnSeconds = 2, kWideScreen = 2.17f;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Tween anim;
    bool _goPress = false;
    engine::Vec2 initialAnchoredPosition{0};
    int tapCounts = 0;
};

/// Gives a wide screen's marker place to a figure, as the mascots' figures take on very long screens.
void TakeWideScreenPlace(const engine::Ref<engine::Object>& figure, const engine::Ref<engine::Object>& marker);

/// Tilly hops a little whenever her tap animation plays.
class TillyController : public engine::Component {
public:
    static void Describe(engine::Fields<TillyController>& fields);
    void AnimationStateChangeHandler(Quillo::UI::InteractiveElementAnimationState state, float duration);

    engine::Ref<Quillo::UI::ElementAnimator> interactiveElementAnimator;
    engine::Ref<engine::Object> target;
    float tapMoveDelta = 15;  // canvas units
    engine::Ref<engine::Object> skeletonTransform, longPhonePosition;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// A balloon in the sky that bobs up and back when tapped, and takes no tap while it bobs.
class AirballonController : public engine::Component {
public:
    static void Describe(engine::Fields<AirballonController>& fields);
    void TapHandler(Quillo::UI::InteractiveElement& sender);

    engine::Ref<engine::AudioSource> clickSound;
    engine::Ref<engine::Object> airballonRT;

    static constexpr float kBob = 25, kBobSeconds = 2;

private:
    void OnCreate() override;
    bool isAnimating = false;
};

/// Pulses the play control.
class PulseScaler : public engine::Component {
public:
    static void Describe(engine::Fields<PulseScaler>& fields);

    std::shared_ptr<MainMenuConfig> config;

private:
    void OnStart() override;
    engine::Tween scaleTween;
};

}  // namespace Quillo::MainMenu::UI

namespace Quillo::MainMenu {

/// Drifts to and fro between two markers.
class Cloud : public engine::Component {
public:
    struct ConstructArgs {
        engine::Ref<engine::Object> LeftEnd, RightEnd;
    };
    static void Describe(engine::Fields<Cloud>& fields);
    engine::Routine FlyProcess(engine::Vec2 direction);

    engine::Ref<engine::Object> leftEnd, rightEnd;
    static constexpr float kSpeed = 20;  // units a second

private:
    void OnStart() override;
};

}  // namespace Quillo::MainMenu

namespace Quillo {

struct RectTransformExtensions {
    /// How many of the rectangle's corners the camera puts on the screen.
    static int CountCornersVisibleFrom(const engine::Object& rectTransform, const engine::Camera& camera);
    static bool IsFullyVisibleFrom(const engine::Object& rectTransform, const engine::Camera& camera) {
        return CountCornersVisibleFrom(rectTransform, camera) == 4;
    }
    static bool IsVisibleFrom(const engine::Object& rectTransform, const engine::Camera& camera) {
        return CountCornersVisibleFrom(rectTransform, camera) >= 1;
    }
    /// Up by `delta` and back, in `duration` all told.
    static engine::Tween DoYoYoAnimation(engine::Object& target, float delta, float duration,
                                         std::function<void()> completeCallback = {});
};

/// Keeps its object where another is.
class Follower : public engine::Component {
public:
    static void Describe(engine::Fields<Follower>& fields);
    void Move();

    engine::Ref<engine::Object> followingTarget;
    bool onlyInEditMode = false;

private:
    void OnFrame(float) override;
};

/// Shows a list of texts one at a time, sliding each out and the next in; its owner calls `Execute` every frame.
class TickerForPopup {
public:
    TickerForPopup(std::vector<engine::Ref<engine::Object>> texts, float pause);
    void StartSettings();
    void Execute(float seconds);
    void NextIteration();

    static constexpr float kSlide = 1000, kSlideSeconds = 1.5f;

private:
    std::vector<engine::Ref<engine::Object>> _listOfTexts;
    int _countIteration = 0, _currentIteration = 0;
    float _pauseBtwTexts = 0, _currentTime = 0;
};

}  // namespace Quillo
