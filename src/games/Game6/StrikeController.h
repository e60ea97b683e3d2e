// The magician's hat: it deals the first three shapes, and comes back to throw a new one onto every emptied place
// until the shapes run out; then the game is done and Tilly comes.
#pragma once

#include "games/Game6/ShapeController.h"
#include "games/Game6/ShapeSpawnPosition.h"

namespace Quillo {

enum class StrikeState { OnHat, Hided, Spawning, MovingToHat, MovingToHidePosition };

class StrikeController : public engine::Component {
public:
    static void Describe(engine::Fields<StrikeController>& fields);

    void MoveToHidePosition();
    StrikeState State() const { return state; }
    int RequestedShapes() const { return requestedShapes; }
    size_t ShapesLeft() const { return shapes.size(); }

    engine::Ref<ProcessBase> moveToHatProcess;
    engine::Ref<ProcessBase> moveHidePositionProcess;
    engine::Ref<ProcessBase> doMiracleProcess;
    engine::Ref<ProcessBase> doMiracleEndProcess;
    std::vector<engine::Ref<ShapeSpawnPosition>> spawnPositions;
    std::vector<engine::Ref<ShapeController>> shapes;  // still to deal
    engine::Ref<ProcessBase> spawnThreeShapesTriggerProcess;
    engine::Ref<ProcessBase> onEndShapesProcess;
    engine::Ref<ProcessBase> appearTillyProcess;
    engine::Ref<PlaySoundProcess> tillyAppearSoundProcess;
    StrikeState state = StrikeState::MovingToHidePosition;
    int requestedShapes = 0;

private:
    void Check() const override;
    void OnCreate() override;
    engine::Routine DealFirstShapes();
    void OnPlaceFree();
    void CallHat();
    void OnHatReached();
    void OnMiracleDone();
    void Deal(ShapeSpawnPosition& place);
};

}  // namespace Quillo
