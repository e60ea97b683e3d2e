// Holds the two drifting shadows of the shadow game still once their trigger step starts.
#pragma once

#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

class ShadowMoveDisabler : public engine::Component {
public:
    static void Describe(engine::Fields<ShadowMoveDisabler>& fields);

    engine::Ref<ProcessBase> shadowMoveProcess1, shadowMoveProcess2;
    engine::Ref<ProcessBase> disableMoveTrigger;

private:
    void OnCreate() override;
    void StopMoves();
};

}  // namespace Quillo
