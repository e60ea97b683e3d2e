// Game 15: a pack of pictures shows, one of them goes missing with the rest, and three candidates come in; the child
// drags the missing one back to where it stood.
#pragma once

#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "gameplay/GameSystems/SpawnSystem/ItemsPack.h"
#include "gameplay/GameSystems/SpawnSystem/RespawnController.h"
#include "games/Game15/Game15Item.h"

namespace Quillo {

class Game15Controller : public engine::Component {
public:
    static constexpr std::size_t kCandidates = 3;
    static constexpr std::size_t kLeastPacks = 3;  // the current one and two others to draw strangers from

    static void Describe(engine::Fields<Game15Controller>& fields);

    /// While set, every picture of every pack is locked late in each frame; cleared by each pack's coming and by a
    /// new visit to the scene.
    static bool lockHack;

    std::vector<engine::Ref<ItemsPack>> packs;
    engine::Ref<RespawnController> respawner;
    engine::Ref<DragAndDropSystem::DropArea> dropArea;
    std::vector<engine::Ref<engine::Object>> teleportPositions;
    std::vector<engine::Ref<engine::Object>> originPositions;
    float chooseVariantDelay = 1;
    engine::Ref<ProcessBase> nextSpawnDelayProcess;
    /// The drop area's own list of what it takes: the picked picture of the current pack, until it is placed.
    DragAndDropSystem::ElementList& availableItems() { return dropArea->GetAvailableItems(); }

private:
    void Check() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame(float seconds) override;
    void OnSpawn(ItemsPack& pack);
    engine::Routine ChooseVariant(ItemsPack& pack);
    engine::Routine Arrive(std::vector<Game15Item*> candidates);
    engine::Routine StrangersLeave(std::vector<Game15Item*> strangers);
    engine::Routine PackDisappears(ItemsPack& pack);
    static Game15Item& ItemOf(DragAndDropSystem::DraggableElement& element);
};

}  // namespace Quillo
