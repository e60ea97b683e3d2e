/*
 * Listens for spawned packs and exchanges the two put-away places once the sweater pack appears
 * while jeansSpawned is still false.
 */
#include "games/Game7/ClothsPakedPositionsCorrector.h"

ENGINE_COMPONENT(Quillo::ClothsPakedPositionsCorrector, "ClothsPakedPositionsCorrector");

namespace Quillo {

void ClothsPakedPositionsCorrector::Describe(engine::Fields<ClothsPakedPositionsCorrector>& fields) {
    fields.Add("spawnController", &ClothsPakedPositionsCorrector::spawnController).Required();
    fields.Add("sweaterPack", &ClothsPakedPositionsCorrector::sweaterPack).Required();
    fields.Add("jeansPack", &ClothsPakedPositionsCorrector::jeansPack).Required();
    fields.Add("sweaterPackedT", &ClothsPakedPositionsCorrector::sweaterPackedT).Required();
    fields.Add("jeansPackedT", &ClothsPakedPositionsCorrector::jeansPackedT).Required();
    fields.Add("jeansSpawned", &ClothsPakedPositionsCorrector::jeansSpawned);
}

void ClothsPakedPositionsCorrector::OnCreate() {
    spawnController->OnSpawn.Subscribe(engine::Owner(this), [this](ItemsPack& pack) { OnPackSpawn(pack); });
}

void ClothsPakedPositionsCorrector::OnPackSpawn(ItemsPack& pack) {
    // Set before the test below and never cleared here, so a sweater that follows the jeans leaves
    // both places as they were set up.
    if (&pack == jeansPack.get()) jeansSpawned = true;
    if (&pack != sweaterPack.get() || jeansSpawned) return;
    // The first position is kept aside because the next line overwrites it: places at x 2 and 6
    // end up at 6 and 2.
    const engine::Vec3 sweaterAt = sweaterPackedT->position();
    sweaterPackedT->SetPosition(jeansPackedT->position());
    jeansPackedT->SetPosition(sweaterAt);
}

}  // namespace Quillo
