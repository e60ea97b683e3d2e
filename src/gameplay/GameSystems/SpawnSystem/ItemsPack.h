// A group of pictures brought in together; it is done once every one of them is.
#pragma once

#include "gameplay/GameSystems/DragSystem/DraggableElement.h"

namespace Quillo {

class ItemsPack : public engine::Component {
public:
    static void Describe(engine::Fields<ItemsPack>& fields);

    /// All at once, or one every `spawnDelay` seconds starting at once.
    void Spawn();

    std::vector<engine::Ref<DragAndDropSystem::DraggableElement>>& Items() { return items; }
    void SetItems(std::vector<engine::Ref<DragAndDropSystem::DraggableElement>> value) { items = std::move(value); }

    /// Raised when the count of handled items reaches the number of items.
    engine::Event<> Handled;

    std::vector<engine::Ref<DragAndDropSystem::DraggableElement>> items;
    bool shuffle = false;
    float spawnDelay = 0;  // seconds between two items
    std::vector<engine::Ref<ProcessBase>> onNextItemSpawnProcess;
    std::vector<engine::Ref<ProcessBase>> onPackHandledProcesses;
    int handledItemsCount = 0;  // events counted, not distinct items; never reset

private:
    void OnCreate() override;
    void SpawnItem(size_t index);
    engine::Routine SpawnOneByOne();
    void OnItemHandled();
};

}  // namespace Quillo
