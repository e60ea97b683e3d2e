/*
 * Advances a ride by counting completions. Each completed step in houseHandledProcessTrigger
 * raises the house count and starts the move with that number, followed by the extra steps. The
 * reset step's completion sets the house count back to 0 and raises the stage count, so the same
 * moves serve the next stage.
 */
#include "games/Game13/MoveNextHouseController.h"

#include "games/Game13/ResetHint.h"

ENGINE_COMPONENT(Quillo::MoveNextHouseController, "MoveNextHouseController");

namespace Quillo {

using namespace engine;

void MoveNextHouseController::Describe(Fields<MoveNextHouseController>& fields) {
    fields.Add("housesCounter", &MoveNextHouseController::housesCounter);
    fields.Add("stagesCounter", &MoveNextHouseController::stagesCounter);
    fields.Add("houseHandledProcessTrigger", &MoveNextHouseController::houseHandledProcessTrigger);
    fields.Add("resetProcessTrigger", &MoveNextHouseController::resetProcessTrigger);
    fields.Add("moveProcesses", &MoveNextHouseController::moveProcesses);
    fields.Add("onNextHouseMoveProcesses", &MoveNextHouseController::onNextHouseMoveProcesses);
}

// Every stage but the last moves on after each of its three houses, so the moves 1 to 3 must all be there.
void MoveNextHouseController::Check() const {
    // With kLastHouse at 2 this is 4, the entries 0 to 3. The count goes up before the lookup, so
    // entry 0 is never started and may stay empty.
    constexpr size_t kMoves = kLastHouse + 2;
    if (moveProcesses.size() < kMoves) {
        throw std::runtime_error(
            fmt::format("moveProcesses needs {} moves, one for each house and one past the last", kMoves));
    }
    for (size_t k = 1; k < kMoves; ++k) {
        if (!moveProcesses[k]) throw std::runtime_error(fmt::format("moveProcesses[{}] is empty", k));
    }
    if (houseHandledProcessTrigger.empty()) {
        throw std::runtime_error("houseHandledProcessTrigger is empty, so the ride would never move on");
    }
}

void MoveNextHouseController::OnCreate() {
    for (const Ref<ProcessBase>& step : houseHandledProcessTrigger) {
        if (step) step->ProcessCompleted.Subscribe(Owner(this), [this] { MoveToNextHouse(); });
    }
    if (resetProcessTrigger) resetProcessTrigger->ProcessCompleted.Subscribe(Owner(this), [this] { StartNewStage(); });
}

void MoveNextHouseController::MoveToNextHouse() {
    // In stages 0 and 1 the third completion takes the count from 2 to 3 and starts move 3. The
    // reset must come before a fourth, since Check asks for no move 4.
    if (stagesCounter == kLastStage && housesCounter == kLastHouse) return;
    ++housesCounter;
    moveProcesses.at(housesCounter)->StartProcess();
    StartAll(onNextHouseMoveProcesses);
}

void MoveNextHouseController::StartNewStage() {
    housesCounter = 0;
    ++stagesCounter;
    ResetHintTimer();
}

}  // namespace Quillo
