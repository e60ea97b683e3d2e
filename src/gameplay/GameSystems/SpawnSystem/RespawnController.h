// Brings a game's packs in one after another, and starts the game's end steps once the last pack is done.
#pragma once

#include "gameplay/GameSystems/SpawnSystem/ItemsPack.h"

namespace Quillo {

class RespawnController : public engine::Component {
public:
    static void Describe(engine::Fields<RespawnController>& fields);

    /// Brings in the pack at `currentPack`; nothing once every pack has come.
    void SpawnNextPack();

    engine::Event<ItemsPack&> OnSpawn;          // just before a pack's items come
    engine::Event<ItemsPack&> BeforePackSpawn;  // first of all, when a pack is about to come
    engine::Event<> Completed;                  // after the end steps have started

    std::vector<engine::Ref<ItemsPack>> spawnPacks;
    bool shufflePacks = false;
    bool shuffleSpawnPositions = false;  // deal the spawn places anew before each pack
    bool saveSpawnOrder = false;         // then spawn the pack's items in the order of the places
    bool shuffleBetweenPacks = false;    // mix all items before the first pack, keeping each pack's size
    std::vector<engine::Ref<ProcessBase>> packsEndProcesses;
    std::vector<engine::Ref<engine::Object>> spawnPositions;
    std::vector<engine::Ref<ProcessBase>> beforeStartProcesses;
    engine::Ref<ProcessBase> startGameProcess;
    bool autoSpawn = true;
    std::vector<engine::Ref<ProcessBase>> spawnNextPackTriggerProcesses;
    int currentPack = 0;
    std::vector<engine::Ref<ProcessBase>> onNextSpawnProcesses;

private:
    void Check() const override;
    void CheckEveryPlaceHoldsAnItem() const;
    void OnStart() override;
    void ShuffleBetweenPacks();
    void DealSpawnPositions(ItemsPack& pack);
    void OnPackHandled();
};

}  // namespace Quillo
