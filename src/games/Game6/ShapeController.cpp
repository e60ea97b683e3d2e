/*
 * Deals one shape by aiming its jump at the given place and then starting the respawn, the turn
 * and the sound together.
 */
#include "games/Game6/ShapeController.h"

ENGINE_COMPONENT(Quillo::ShapeController, "ShapeController");

namespace Quillo {

void ShapeController::Describe(engine::Fields<ShapeController>& fields) {
    fields.Add("jumpToSpawnProcess", &ShapeController::jumpToSpawnProcess).Required();
    fields.Add("moveToOriginProcess", &ShapeController::moveToOriginProcess).Required();
    fields.Add("flipProcess", &ShapeController::flipProcess).Required();
    fields.Add("appearSoundProcess", &ShapeController::appearSoundProcess).Required();
}

void ShapeController::OnCreate() {
    element = &object().Require<DragAndDropSystem::DraggableElement>();
}

void ShapeController::DoSpawn(const engine::Ref<engine::Object>& spawnPoint) {
    jumpToSpawnProcess->SetJumpPoint(spawnPoint);
    element->Respawn();
    flipProcess->StartProcess();
    appearSoundProcess->StartProcess();
    // The return move gets the same place as the jump, so it leads back to where the shape was
    // last dealt.
    moveToOriginProcess->SetMovePoint(spawnPoint);
}

}  // namespace Quillo
