// Puffs a vehicle's smoke when it sets off: after each house it served, and when its load is all given.
#pragma once

#include "engine/render/Particles.h"
#include "gameplay/GameSystems/SpawnSystem/ItemsPack.h"

namespace Quillo {

class SmokeController : public engine::Component {
public:
    static void Describe(engine::Fields<SmokeController>& fields);

    std::vector<engine::Ref<ProcessBase>> houseHandledProcesses;
    std::vector<engine::Ref<ItemsPack>> busPacks;
    engine::Ref<engine::Particles> smoke;

private:
    void OnCreate() override;
    void Puff();
};

}  // namespace Quillo
