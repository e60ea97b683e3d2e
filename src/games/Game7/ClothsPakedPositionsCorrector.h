// Keeps the packing game's suitcases tidy whichever garment comes first: the first of the sweater and the jeans
// always goes to the place set up for the jeans.
#pragma once

#include "gameplay/GameSystems/SpawnSystem/RespawnController.h"

namespace Quillo {

class ClothsPakedPositionsCorrector : public engine::Component {
public:
    static void Describe(engine::Fields<ClothsPakedPositionsCorrector>& fields);

    engine::Ref<RespawnController> spawnController;
    engine::Ref<ItemsPack> sweaterPack, jeansPack;
    engine::Ref<engine::Object> sweaterPackedT, jeansPackedT;  // where the sweater and the jeans are put away
    bool jeansSpawned = false;

private:
    void OnCreate() override;
    void OnPackSpawn(ItemsPack& pack);
};

}  // namespace Quillo
