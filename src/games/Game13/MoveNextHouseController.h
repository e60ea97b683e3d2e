// Sends the ride on to the next house each time a house has been given its thing, and counts houses and stages.
#pragma once

#include "gameplay/ProcessSystem/TweenProcesses.h"

namespace Quillo {

/// Three stages of three houses: after the third house of the last stage the ride stays where it is.
class MoveNextHouseController : public engine::Component {
public:
    static void Describe(engine::Fields<MoveNextHouseController>& fields);

    static constexpr int kLastStage = 2;
    static constexpr int kLastHouse = 2;

    int housesCounter = 0;
    int stagesCounter = 0;
    std::vector<engine::Ref<ProcessBase>> houseHandledProcessTrigger;
    engine::Ref<ProcessBase> resetProcessTrigger;         // its completion starts a new stage
    std::vector<engine::Ref<MoveProcess>> moveProcesses;  // by house: the move to house k, and past the last
    std::vector<engine::Ref<ProcessBase>> onNextHouseMoveProcesses;

private:
    void Check() const override;
    void OnCreate() override;
    void MoveToNextHouse();
    void StartNewStage();
};

}  // namespace Quillo
