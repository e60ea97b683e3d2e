/*
 * Prepares a pack just before it spawns: each item is put at the origin of its way in, and its
 * move is aimed at the spawn point of the same way. The item's index in the pack picks the way.
 * Check refuses packs that do not fit this scheme, so the handler can rely on the order alone.
 */
#include "games/Game9/MovePointSetupper.h"

#include <fmt/format.h>

#include "games/Game9/Game9Item.h"

ENGINE_COMPONENT(Quillo::MovePointSetupper, "MovePointSetupper");

namespace Quillo {

using namespace engine;

void MovePointSetupper::Describe(Fields<MovePointSetupper>& fields) {
    fields.Add("respawner", &MovePointSetupper::respawner).Required();
    fields.Add("topSpawnPoint", &MovePointSetupper::topSpawnPoint).Required();
    fields.Add("middleSpawnPoint", &MovePointSetupper::middleSpawnPoint).Required();
    fields.Add("bottomSpawnPoint", &MovePointSetupper::bottomSpawnPoint).Required();
    fields.Add("topOrigin", &MovePointSetupper::topOrigin).Required();
    fields.Add("middleOrigin", &MovePointSetupper::middleOrigin).Required();
    fields.Add("bottomOrigin", &MovePointSetupper::bottomOrigin).Required();
}

void MovePointSetupper::Check() const {
    for (size_t i = 0; i < respawner->spawnPacks.size(); ++i) {
        const ItemsPack* pack = respawner->spawnPacks[i].get();
        // An empty entry in the list of packs is passed over, but it still counts in the index
        // that the message gives.
        if (!pack) continue;
        if (pack->items.size() > 3) {
            throw std::runtime_error(
                fmt::format("spawnPacks[{}] has {} items, but there are only three ways in", i, pack->items.size()));
        }
        for (const auto& item : pack->items) {
            if (item && !item->object().Get<Game9Item>()) {
                throw std::runtime_error(item->object().Path() + " has no Game9Item to bring it in");
            }
        }
    }
}

void MovePointSetupper::OnCreate() {
    respawner->BeforePackSpawn.Subscribe(Owner(this), [this](ItemsPack& pack) { BeforePackSpawn(pack); });
}

void MovePointSetupper::BeforePackSpawn(ItemsPack& pack) {
    // Each pair holds where an item starts and where it glides to, in the order of the pack. A
    // pack of two uses the top and middle ways and leaves the bottom one alone.
    const std::pair<Ref<Object>, Ref<Object>> ways[] = {
        {topOrigin, topSpawnPoint},
        {middleOrigin, middleSpawnPoint},
        {bottomOrigin, bottomSpawnPoint},
    };
    for (size_t i = 0; i < pack.items.size() && i < 3; ++i) {
        Game9Item& item = pack.items[i]->object().Require<Game9Item>();
        // The start is set outright; only the way from there to the spawn point is left to the
        // move.
        item.Target().SetPosition(ways[i].first->position());
        item.SpawnProcess().SetMovePoint(ways[i].second);
    }
}

}  // namespace Quillo
