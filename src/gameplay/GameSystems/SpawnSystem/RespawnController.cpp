/*
 * Runs a game's packs in sequence, with optional mixing of items, packs and places. Check refuses
 * data that could stall the sequence, then OnStart does the shuffles that happen once and hooks up
 * whatever brings the packs. SpawnNextPack announces and spawns the pack at `currentPack`, and
 * that index moves on only when the pack reports itself handled. From there OnPackHandled either
 * spawns the next pack, leaves it to a trigger, or starts the end steps after the last one.
 */
#include "gameplay/GameSystems/SpawnSystem/RespawnController.h"

#include <algorithm>

#include "core/Helpers/ListExtension.h"
#include "gameplay/GameSystems/DragSystem/DropArea.h"

ENGINE_COMPONENT(Quillo::RespawnController, "RespawnController");

namespace Quillo {

using namespace engine;
using CoreUtils::CustomListExtension::ListExtension;
using DragAndDropSystem::DraggableElement;

namespace {

// Compared with a dot product, so no square root is needed: two points count as one place when
// they are less than 0.00001 apart.
constexpr float kSamePlace = 1e-10f;  // squared distance

/// Whether some area of the element's judge takes it.
bool HasAPlace(const DraggableElement& item) {
    if (!item.dragChecker) return false;
    return std::ranges::any_of(item.dragChecker->dropAreas, [&](const Ref<DragAndDropSystem::DropArea>& area) {
        // Matched by identity, so an area must list this very element and not merely one like it.
        // An element without a judge has no place at all.
        return area && std::ranges::any_of(area->availableItemsForDrop,
                                           [&](const Ref<DraggableElement>& each) { return each.get() == &item; });
    });
}

}  // namespace

void RespawnController::Describe(Fields<RespawnController>& fields) {
    fields.Add("spawnPacks", &RespawnController::spawnPacks);
    fields.Add("shufflePacks", &RespawnController::shufflePacks);
    fields.Add("shuffleSpawnPositions", &RespawnController::shuffleSpawnPositions);
    fields.Add("saveSpawnOrder", &RespawnController::saveSpawnOrder);
    fields.Add("shuffleBetweenPacks", &RespawnController::shuffleBetweenPacks);
    fields.Add("packsEndProcesses", &RespawnController::packsEndProcesses);
    fields.Add("spawnPositions", &RespawnController::spawnPositions);
    fields.Add("beforeStartProcesses", &RespawnController::beforeStartProcesses);
    fields.Add("startGameProcess", &RespawnController::startGameProcess);
    fields.Add("autoSpawn", &RespawnController::autoSpawn);
    fields.Add("spawnNextPackTriggerProcesses", &RespawnController::spawnNextPackTriggerProcesses);
    fields.Add("onNextSpawnProcesses", &RespawnController::onNextSpawnProcesses);
}

// A pack that cannot be finished would hold the game for ever, so such data is refused at load.
void RespawnController::Check() const {
    if (spawnPacks.empty()) throw std::runtime_error("spawnPacks: the game needs at least one pack");
    for (size_t i = 0; i < spawnPacks.size(); ++i) {
        const std::string which = fmt::format("spawnPacks[{}]", i);
        if (!spawnPacks[i]) throw std::runtime_error(which + " is empty");
        if (spawnPacks[i]->items.empty()) throw std::runtime_error(which + " has no items, so it could never be done");
        for (const Ref<DraggableElement>& item : spawnPacks[i]->items) {
            if (!item) throw std::runtime_error(which + " lists an empty item");
            if (!item->handleCompleteProcess) {
                throw std::runtime_error(which + ": " + item->object().Path() + " has no handleCompleteProcess");
            }
            // Spawners that move or reorder items by their places need every item to have one.
            if ((shuffleSpawnPositions || saveSpawnOrder) && !item->SpawnPointOrNull()) {
                throw std::runtime_error(which + ": " + item->object().Path() + " has no SpawnPoint");
            }
            if (!HasAPlace(*item)) {
                throw std::runtime_error(which + ": no drop area of " + item->object().Path() +
                                         "'s dragChecker takes it, so it could never be placed");
            }
        }
    }
    if (shuffleSpawnPositions && std::ranges::any_of(spawnPositions, [](const Ref<Object>& place) { return !place; })) {
        throw std::runtime_error("spawnPositions lists an empty place");
    }
    if (shuffleSpawnPositions && saveSpawnOrder) CheckEveryPlaceHoldsAnItem();
    // Without autoSpawn only the start step (behind opening steps) or a trigger brings a pack.
    const bool firstHasItsStart = !beforeStartProcesses.empty() && startGameProcess;
    // A single pack with opening steps and a startGameProcess passes without triggers, because
    // that step brings it. With two packs the same setup is refused: after the first, nothing
    // would bring the second.
    if (!autoSpawn && spawnNextPackTriggerProcesses.empty() && (spawnPacks.size() > 1 || !firstHasItsStart)) {
        throw std::runtime_error("without autoSpawn the packs need spawnNextPackTriggerProcesses to come");
    }
}

// Items spawn in the order of the places, one for each place, so a place that no item of the pack stands on would
// leave a gap in the pack. Mixed between packs, a pack may get any of the items: then every split must fill every
// place, which holds when more items stand on each place than a pack can leave out.
void RespawnController::CheckEveryPlaceHoldsAnItem() const {
    std::vector<Ref<DraggableElement>> all;
    for (const Ref<ItemsPack>& pack : spawnPacks) all.insert(all.end(), pack->items.begin(), pack->items.end());
    for (size_t i = 0; i < spawnPacks.size(); ++i) {
        const std::vector<Ref<DraggableElement>>& items = spawnPacks[i]->items;
        for (size_t k = 0; k < spawnPositions.size(); ++k) {
            const auto standsThere = [&](const Ref<DraggableElement>& item) {
                return item->SpawnPointOrNull() == spawnPositions[k].get();
            };
            // With packs of 3 and 2 items, the pack of 3 leaves 2 of the five out, so a place
            // needs at least 3 items standing on it to be sure that one lands in this pack. For
            // the pack of 2, which leaves 3 out, it needs at least 4.
            const bool filled = shuffleBetweenPacks ? std::ranges::count_if(all, standsThere) >
                                                          static_cast<long>(all.size() - items.size())
                                                    : std::ranges::any_of(items, standsThere);
            if (!filled) {
                throw std::runtime_error(fmt::format(
                    "saveSpawnOrder: {}spawnPacks[{}] {} no item whose SpawnPoint is {} of spawnPositions, so that "
                    "place would be left empty",
                    shuffleBetweenPacks ? "mixed between the packs, " : "", i, shuffleBetweenPacks ? "may get" : "has",
                    spawnPositions[k]->Path()));
            }
        }
    }
}

void RespawnController::OnStart() {
    if (shuffleBetweenPacks) ShuffleBetweenPacks();
    if (!autoSpawn) {
        for (const Ref<ProcessBase>& step : spawnNextPackTriggerProcesses) {
            if (!step) continue;
            // The triggers stay subscribed after the last pack, hence the range test before each
            // spawn.
            step->ProcessCompleted.Subscribe(Owner(this), [this] {
                if (currentPack < static_cast<int>(spawnPacks.size())) SpawnNextPack();
            });
        }
    }
    if (shufflePacks) ListExtension::Shuffle(spawnPacks);
    if (!beforeStartProcesses.empty()) {
        // With opening steps, startGameProcess decides when the first pack comes, even when
        // autoSpawn is on. It is subscribed to before the opening steps start, so a completion
        // during their start is still heard. Without it, autoSpawn brings the first pack ahead of
        // the opening steps, and with neither the first pack waits for a trigger.
        if (startGameProcess) {
            startGameProcess->ProcessCompleted.Subscribe(Owner(this), [this] { SpawnNextPack(); });
        } else if (autoSpawn) {
            SpawnNextPack();
        }
        StartAll(beforeStartProcesses);
    } else if (autoSpawn) {
        SpawnNextPack();
    }
}

void RespawnController::ShuffleBetweenPacks() {
    std::vector<Ref<DraggableElement>> all;
    for (const Ref<ItemsPack>& pack : spawnPacks) all.insert(all.end(), pack->items.begin(), pack->items.end());
    ListExtension::Shuffle(all);
    size_t next = 0;
    for (const Ref<ItemsPack>& pack : spawnPacks) {
        // Deals the mixed items out in turn: with packs of 3 and 2, the first takes entries 0 to 2
        // and the second 3 and 4. Sizes stay as they were and each entry is used once.
        for (Ref<DraggableElement>& item : pack->items) item = all[next++];
    }
}

void RespawnController::SpawnNextPack() {
    if (spawnPacks.empty() || currentPack >= static_cast<int>(spawnPacks.size())) return;
    ItemsPack& pack = *spawnPacks.at(currentPack);
    // The order matters to listeners: BeforePackSpawn shows them the pack's list as it was before
    // the places are dealt, while OnSpawn shows the list that is about to be spawned.
    BeforePackSpawn.Raise(pack);
    if (shuffleSpawnPositions) DealSpawnPositions(pack);
    StartAll(onNextSpawnProcesses);
    OnSpawn.Raise(pack);
    pack.Spawn();
    pack.Handled.Subscribe(Owner(this), [this] { OnPackHandled(); });
}

void RespawnController::OnPackHandled() {
    ++currentPack;
    // With two packs the index goes from 0 to 1 after the first and to 2 after the second, which
    // starts the end steps. Without autoSpawn only the index moves here, and the next pack waits
    // for a trigger.
    if (currentPack == static_cast<int>(spawnPacks.size())) {
        StartAll(packsEndProcesses);
        Completed.Raise();
    } else if (autoSpawn) {
        SpawnNextPack();
    }
}

// The places swap positions among themselves; the list order again follows the positions.
void RespawnController::DealSpawnPositions(ItemsPack& pack) {
    std::vector<Vec3> positions;
    // The positions are noted in list order before the shuffle, then handed back by index. If
    // places A, B, C stand at p0, p1, p2 and the list becomes C, A, B, then C moves to p0, A to p1
    // and B to p2. So entry k of the list stands at position k after every deal.
    for (const Ref<Object>& place : spawnPositions) positions.push_back(place->position());
    ListExtension::Shuffle(spawnPositions);
    for (size_t k = 0; k < spawnPositions.size(); ++k) spawnPositions[k]->SetPosition(positions[k]);
    if (!saveSpawnOrder) return;
    std::vector<Ref<DraggableElement>> ordered;
    for (const Vec3& position : positions) {
        Ref<DraggableElement> found;
        // Looks for the item whose spawn point now stands at this position; the first match wins.
        // The new list has one entry for each place, and an empty entry would break the spawn,
        // which is why Check insists that every place is filled.
        for (const Ref<DraggableElement>& item : pack.items) {
            const Object* place = item->SpawnPointOrNull();
            if (!place) continue;
            const Vec3 gap = place->position() - position;
            if (glm::dot(gap, gap) < kSamePlace) {
                found = item;
                break;
            }
        }
        ordered.push_back(found);
    }
    pack.SetItems(std::move(ordered));
}

}  // namespace Quillo
