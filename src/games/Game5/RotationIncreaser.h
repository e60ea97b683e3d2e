// Sends the fairground wheel spinning the other way, five times as fast, once every rider is seated.
#pragma once

#include "gameplay/Common/DelayedRespawner.h"
#include "gameplay/GameSystems/SpawnSystem/RespawnController.h"

namespace Quillo {

class RotationIncreaser : public engine::Component {
public:
    static void Describe(engine::Fields<RotationIncreaser>& fields);

    static constexpr float kFinalSpeed = -15;  // degrees a second

    engine::Ref<RespawnController> respawner;
    engine::Ref<Rotator> rotationProcess;  // the one beside it

private:
    void Check() const override;
    void OnCreate() override;
    void Speed();
};

}  // namespace Quillo
