// The celebration that ends every game: fireworks around Orvel in his balloon; three taps drop his three sandbags,
// and with the third he flies off and the app goes back to the island through the clearing scene.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/input/Handlers.h"
#include "engine/skeleton/UiSkeleton.h"

namespace Quillo {

class EndGamePopup : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr int kBags = 3;
    /// How far Orvel rises on leaving, in world units (the view is 10.8 high), and how long it takes.
    static constexpr float kFlightHeight = 15;
    static constexpr float kFlightSeconds = 2.5f;
    static constexpr float kSecondsBetweenRounds = 1;
    static constexpr float kBagFallSeconds = 0.9f, kHopSeconds = 0.6f, kHopHeight = 40;

    static void Describe(engine::Fields<EndGamePopup>& fields);
    void OnPointerClick(engine::PointerEvent& eventData) override;

    engine::Ref<engine::UiSkeleton> orvel;
    /// Bag i, where it lands, its sound as it falls, and where the balloon hops to once it is gone.
    std::vector<engine::Ref<engine::Object>> bags, bagLandings, hopPoints;
    std::vector<engine::Ref<engine::AudioSource>> bagSounds;
    engine::Ref<engine::AudioSource> joySound;
    std::string joyAnimation = "cheer", restAnimation = "float";
    std::vector<engine::Ref<engine::Object>> fireworks;
    float fireworksDelay = 0.5f, delayRandom = 0.2f;  // seconds
    int tapCounts = 0;
    engine::RoutineHandle routine;

private:
    void Check() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit() override;

    engine::Routine Fireworks();
    void DropBag(int bag);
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
