/*
 * Runs a looping fireworks routine beside a tap counter that indexes three parallel lists of
 * steps. The third tap starts the flight, whose end calls Leave; the optional trigger step calls
 * it too, and a flag lets only the first call load the clearing scene. The game's scene name is
 * noted on creation and written as finished on destroy or on quit, whichever comes first, so the
 * mark does not depend on the taps.
 */
#include "shell/EndGame/EndGamePopup.h"

#include "core/SceneTransition/SceneTransition.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Tweens.h"
#include "shell/EndGame/LevelManager.h"
#include "shell/RateUs/RateUs.h"

namespace Quillo {

ENGINE_COMPONENT(EndGamePopup, "EndGamePopup");

void EndGamePopup::Describe(engine::Fields<EndGamePopup>& fields) {
    fields.Add("orvel", &EndGamePopup::orvel).Required();
    fields.Add("fallBagMoveProcesses", &EndGamePopup::fallBagMoveProcesses);
    fields.Add("fallBagSoundProcesses", &EndGamePopup::fallBagSoundProcesses);
    fields.Add("jumpProcesses", &EndGamePopup::jumpProcesses);
    fields.Add("orvelJoyAnimationProcess", &EndGamePopup::orvelJoyAnimationProcess);
    fields.Add("orvelJoySoundProcess", &EndGamePopup::orvelJoySoundProcess);
    fields.Add("fireworks", &EndGamePopup::fireworks);
    fields.Add("fireworksDelay", &EndGamePopup::fireworksDelay);
    fields.Add("delayRandom", &EndGamePopup::delayRandom);
    fields.Add("goToMainMenuTriggerProcess", &EndGamePopup::goToMainMenuTriggerProcess);
}

// OnPointerClick indexes and dereferences these lists unchecked, so a list of the wrong length or
// with an empty entry has to be refused here. The joy steps, fireworks and trigger may be missing,
// as they are tested where they are used.
void EndGamePopup::Check() const {
    // Each tap starts the steps of its own bag.
    const auto complete = [](const auto& steps) {
        return steps.size() == kBags && std::ranges::all_of(steps, [](const auto& step) { return bool(step); });
    };
    if (!complete(fallBagMoveProcesses) || !complete(fallBagSoundProcesses) || !complete(jumpProcesses)) {
        throw std::runtime_error("the pop-up needs three bag moves, three bag sounds and three hops");
    }
}

void EndGamePopup::OnCreate() {
    gameScene = engine::World::Get().activeScene();
    routine = Start(Fireworks());
    if (goToMainMenuTriggerProcess) {
        goToMainMenuTriggerProcess->ProcessCompleted.Subscribe(this, [this] { Leave(); });
    }
}

void EndGamePopup::OnStart() {
    if (auto review = CoreUtils::RateUs::instance()) review->IncreamentScore(1);
}

engine::Routine EndGamePopup::Fireworks() {
    for (;;) {
        co_await engine::Seconds(kSecondsBetweenRounds);
        for (const auto& firework : fireworks) {
            if (firework) firework->SetActive(true);
            // With the default values each wait is between 0.3 and 0.7 seconds. An empty entry
            // still takes its wait, so the rhythm of the round stays the same.
            co_await engine::Seconds(fireworksDelay + engine::Random::Get().Float(-delayRandom, delayRandom));
        }
        // All go dark together after the last wait, so that switching them on in the next round is
        // a change again.
        for (const auto& firework : fireworks) {
            if (firework) firework->SetActive(false);
        }
    }
}

void EndGamePopup::OnPointerClick(engine::PointerEvent&) {
    const int tap = tapCounts;
    // Taps after the third would index past the lists and start a second flight.
    if (tap >= kBags) return;
    fallBagMoveProcesses[tap]->StartProcess();
    fallBagSoundProcesses[tap]->StartProcess();
    jumpProcesses[tap]->StartProcess();
    if (tap == kBags - 1) {
        if (orvelJoyAnimationProcess) orvelJoyAnimationProcess->StartProcess();
        if (orvelJoySoundProcess) orvelJoySoundProcess->StartProcess();
    }
    tapCounts = tap + 1;
    if (tapCounts == kBags) Fly();
}

void EndGamePopup::Fly() {
    engine::Object& mascot = orvel->transform();
    // A tween still running on the mascot would work against the flight.
    engine::tween::Kill(mascot);
    const float unitsPerWorldUnit = 100;  // the canvas draws 1080 units where the world shows 10.8
    // The height goes from world units to canvas units and then by the parent's scale: 15 becomes
    // 1500, and under a parent scale of 0.5 the rise is 750.
    const float rise = kFlightHeight * unitsPerWorldUnit * mascot.parent()->worldScale().y;
    engine::tween::MoveY(mascot, mascot.position().y + rise, kFlightSeconds)
        .Eased(engine::Ease::InQuad)
        .Then(this, [this] { Leave(); });
}

void EndGamePopup::Leave() {
    if (isLeaving) return;
    isLeaving = true;
    Launch(CoreUtils::SceneTransition::_instance().LoadSceneAsync(SceneNames::kClearScene, 1));
}

// Without a scene name the keys would be a bare "Completed" and "finish_", shared by every game,
// so nothing is stored then.
void EndGamePopup::MarkFinished() {
    if (isMarked || gameScene.empty()) return;
    isMarked = true;
    auto& prefs = engine::Prefs::Get();
    prefs.SetInt(gameScene + "Completed", 1);
    prefs.SetInt("finish_" + gameScene, 1);
    engine::Log("finish_" + gameScene);
}

void EndGamePopup::OnDestroy() {
    MarkFinished();
    routine.Stop();
}

void EndGamePopup::OnQuit() {
    // Closing the app on the pop-up still counts the game as finished.
    MarkFinished();
}

}  // namespace Quillo
