/*
 * Brings in a pack's items, either in one go or one at a time, and counts how many have been
 * handled. Each item is subscribed to just before it respawns, so its Handled event reaches the
 * pack from then on. When the count reaches the list size, the pack starts its end steps and
 * raises its own Handled.
 */
#include "gameplay/GameSystems/SpawnSystem/ItemsPack.h"

#include "core/Helpers/ListExtension.h"

ENGINE_COMPONENT(Quillo::ItemsPack, "ItemsPack");

namespace Quillo {

using namespace engine;

void ItemsPack::Describe(Fields<ItemsPack>& fields) {
    fields.Add("items", &ItemsPack::items);
    fields.Add("shuffle", &ItemsPack::shuffle);
    fields.Add("spawnDelay", &ItemsPack::spawnDelay);
    fields.Add("onNextItemSpawnProcess", &ItemsPack::onNextItemSpawnProcess);
    fields.Add("onPackHandledProcesses", &ItemsPack::onPackHandledProcesses);
}

// On creation rather than at the first run, so that the order is settled before any spawner reads it.
void ItemsPack::OnCreate() {
    if (items.empty()) {
        LogWarning(object().Path() + ": Items list of pack is empty!");
        return;
    }
    if (shuffle) CoreUtils::CustomListExtension::ListExtension::Shuffle(items);
}

void ItemsPack::Spawn() {
    if (spawnDelay > 0) {
        Start(SpawnOneByOne());
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) SpawnItem(i);
}

Routine ItemsPack::SpawnOneByOne() {
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) co_await Seconds(spawnDelay);
        SpawnItem(i);
    }
}

void ItemsPack::SpawnItem(size_t index) {
    DragAndDropSystem::DraggableElement& item = *items.at(index);
    item.Handled.Subscribe(Owner(this), [this] { OnItemHandled(); });
    item.Respawn();
    StartAll(onNextItemSpawnProcess);
}

void ItemsPack::OnItemHandled() {
    ++handledItemsCount;
    // With 3 items the first two events return here and the third finishes the pack. A fourth
    // would return too, since the count must equal the size.
    if (handledItemsCount != static_cast<int>(items.size())) return;
    StartAll(onPackHandledProcesses);
    Handled.Raise();
}

}  // namespace Quillo
