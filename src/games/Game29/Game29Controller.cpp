/*
 * Keeps the queue of oranges and opens them for tapping one after another. ActivateCollider
 * readies the front one without removing it; a tap makes the climber call GetOrange, which removes
 * it, and the landing calls ActivateCollider again. If the list is empty at that point, the last
 * jump has landed, or there was no orange to begin with, and the game ends.
 */
#include "games/Game29/Game29Controller.h"

#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

using namespace engine;

namespace Quillo {

ENGINE_COMPONENT(Game29Controller, "Game29Controller");

void Game29Controller::Describe(Fields<Game29Controller>& fields) {
    fields.Add("orangesList", &Game29Controller::orangesList);
    fields.Add("hintManager", &Game29Controller::hintManager).Required();
    fields.Add("characterJump", &Game29Controller::characterJump).Required();
    fields.Add("packsEndProcesses", &Game29Controller::packsEndProcesses).Required();
}

void Game29Controller::ActivateCollider() {
    if (orangesList.empty()) {
        // Taps on the climber and on grouped oranges test this flag.
        isGameEnded = true;
        hintManager->StopHint();
        characterJump->FinalAnimations();
        Start(FinishGame());
        return;
    }
    Orange& next = *orangesList.front();
    next.object().Require<BoxCollider>().SetEnabled(true);
    next.PulsingEffect();
    next.EnableOtherOranges();
    hintManager->ChooseToShowTapHint(&next.object());
}

Orange* Game29Controller::GetOrange() {
    if (orangesList.empty()) return nullptr;
    Orange* next = orangesList.front().get();
    orangesList.erase(orangesList.begin());
    return next;
}

Routine Game29Controller::FinishGame() {
    co_await NextFrame();
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

}  // namespace Quillo
