// The celebration that ends every game: fireworks around Orvel in his balloon; three taps drop his three sandbags,
// and with the third he flies off and the app goes back to the island through the clearing scene.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/skeleton/UiSkeleton.h"
#include "gameplay/ProcessSystem/ActionProcesses.h"
#include "gameplay/ProcessSystem/TweenProcesses.h"

namespace Quillo {

class EndGamePopup : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr int kBags = 3;
    /// How far Orvel rises on leaving, in world units (the view is 10.8 high), and how long it takes.
    static constexpr float kFlightHeight = 15;
    static constexpr float kFlightSeconds = 2.5f;
    static constexpr float kSecondsBetweenRounds = 1;

    static void Describe(engine::Fields<EndGamePopup>& fields);
    void OnPointerClick(engine::PointerEvent& eventData) override;

    engine::Ref<engine::UiSkeleton> orvel;
    /// Entry i serves the i-th tap: bag i falls with its sound, and the balloon hops up without it.
    std::vector<engine::Ref<MoveProcess>> fallBagMoveProcesses;
    std::vector<engine::Ref<PlaySoundProcess>> fallBagSoundProcesses;
    std::vector<engine::Ref<DoJumpProcess>> jumpProcesses;
    engine::Ref<SkeletalAnimationProcess> orvelJoyAnimationProcess;
    engine::Ref<PlaySoundProcess> orvelJoySoundProcess;
    std::vector<engine::Ref<engine::Object>> fireworks;
    float fireworksDelay = 0.5f, delayRandom = 0.2f;  // seconds
    /// A step of the game's own whose completion leaves for the island as well; none unless the game gives one.
    engine::Ref<ProcessBase> goToMainMenuTriggerProcess;
    int tapCounts = 0;
    engine::RoutineHandle routine;

private:
    void Check() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit() override;

    engine::Routine Fireworks();
    void Fly();
    /// Leaves for the clearing scene, unless a way out has already begun.
    void Leave();
    /// Once, for the game in which the pop-up was shown.
    void MarkFinished();

    std::string gameScene;  // noted when shown: at teardown the next scene may already be the active one
    bool isLeaving = false;
    bool isMarked = false;
};

}  // namespace Quillo
