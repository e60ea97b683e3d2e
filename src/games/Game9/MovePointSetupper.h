// Brings each pack of the feeding game in from the side: its first food from the top, the second from the middle and
// the third from the bottom, each gliding to its own place.
#pragma once

#include "gameplay/GameSystems/SpawnSystem/RespawnController.h"

namespace Quillo {

class MovePointSetupper : public engine::Component {
public:
    static void Describe(engine::Fields<MovePointSetupper>& fields);

    engine::Ref<RespawnController> respawner;
    engine::Ref<engine::Object> topSpawnPoint, middleSpawnPoint, bottomSpawnPoint;
    engine::Ref<engine::Object> topOrigin, middleOrigin, bottomOrigin;

private:
    /// There are three ways in, so a pack of more than three, or an item without its way in, is refused.
    void Check() const override;
    void OnCreate() override;
    void BeforePackSpawn(ItemsPack& pack);
};

}  // namespace Quillo
