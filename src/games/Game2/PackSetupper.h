// Fills the tree game's packs: each gets a bird, a monkey and a cat, drawn from the pools so that no animal comes
// twice.
#pragma once

#include "gameplay/GameSystems/SpawnSystem/ItemsPack.h"

namespace Quillo {

class PackSetupper : public engine::Component {
public:
    static void Describe(engine::Fields<PackSetupper>& fields);

    std::vector<engine::Ref<ItemsPack>> packs;
    std::vector<engine::Ref<DragAndDropSystem::DraggableElement>> cats, birds, monkeys;

private:
    /// At load, so that the packs are full before the spawner checks them and before any of them runs or spawns.
    void OnLoad() override;
};

}  // namespace Quillo
