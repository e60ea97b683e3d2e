// Deals the houses' grounds to new places along the street, so that the houses come in a new order.
#pragma once

#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

class HousesShuffler : public engine::Component {
public:
    static void Describe(engine::Fields<HousesShuffler>& fields);

    /// The grounds swap places at random: the positions stay where they were, the grounds on them change.
    void Shuffle();

    std::vector<engine::Ref<engine::Object>> groundsForShuffle;
    std::vector<engine::Ref<ProcessBase>> startShuffleTriggerProcesses;  // each completion deals anew

private:
    void Check() const override;
    void OnCreate() override;
};

}  // namespace Quillo
