// Game 19: a ship and a boat sail in, and each round the child loads a big copy of a thing onto the ship and a small
// copy onto the boat. Once all are aboard, the ship sounds its horn and they sail away.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Particles.h"
#include "gameplay/CommonDragAndDropSystem/CommonShelfController.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {
class Game19DragAndDrop;
class Game19ShipAnimation;
}  // namespace Quillo

/// Per picture index: where its big copy stands on the ship and its small copy on the boat (their x scales are the
/// copies' sizes there), with the copies' orders once aboard.
class Game19Controller : public engine::Component {
public:
    using Element = CommonDragAndDropSystem::CommonDraggableElement;

    static void Describe(engine::Fields<Game19Controller>& fields);

    /// After each placement: when both copies are aboard, the next round or the end.
    void CheckForIterationComplete();
    void StartHint();
    void StopHint();
    const CommonDragAndDropSystem::ElementList& GetListOfItemsToHint() const;
    /// Moves the element under `newParent`, where it stays put in the world.
    static void PlaceUnderFinalPositionParent(Element& draggableElement, engine::Object& newParent);
    static void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);
    void PlayFinalHorn();

    std::shared_ptr<engine::Clip> shipSound;                // the horn; its length times the horn's repeats
    std::shared_ptr<engine::Clip> spawnSound;               // soon after a round's copies are made
    std::vector<std::shared_ptr<engine::Picture>> sprites;  // one a round
    std::vector<engine::Ref<engine::Object>> finalPositionsBig;
    std::vector<int> finalOrderLayersBig;
    std::vector<engine::Ref<engine::Object>> finalPositionsSmall;
    std::vector<int> finalOrderLayersSmall;
    std::vector<int> itemIndexes;  // pictures not yet played
    engine::Ref<CommonShelfController> game19ShelfController;
    engine::Ref<engine::Object> dropAreaBig;    // on the ship
    engine::Ref<engine::Object> dropAreaSmall;  // on the boat
    float bigItemInitScaleValue = 1.6f;
    float smallItemInitScaleValue = 0.84f;
    engine::Ref<Quillo::ProcessBase> packsEndProcesses;
    engine::Ref<Quillo::Game19DragAndDrop> game19DragAndDrop;
    engine::Ref<HintManager> hintManager;
    engine::Ref<engine::Object> sceneObjects;  // the vessels, which arrive at the origin and leave for the right
    engine::Vec3 departurePosition{20.28f, 0, 0};
    float objectArriveDepartDuration = 4;  // seconds
    engine::Ref<Quillo::Game19ShipAnimation> shipAnimation;
    engine::Ref<Quillo::Game19ShipAnimation> boatAnimation;
    engine::Ref<engine::Particles> _shipSmoke;
    engine::Curve _stop;  // the ease of the arrival
    engine::Curve _move;  // and of the departure
    bool loopHornSound = false;
    bool isHornPlaying = false;
    int correctPlacementCounter = 0;  // copies aboard in this round

private:
    void Check() const override;
    void OnStart() override { Start(StartGame()); }
    engine::Routine StartGame();
    engine::Routine LaunchNewIteration();
    Element& CreateDraggableObject(int itemIndex, engine::Object& iterationParent, float initScale);
    engine::Routine DelayIncreasingColliderSize(engine::Ref<Element> itemSmallObject);
    engine::Routine DelayPlaySound();
    engine::Routine DelayIteration();
    engine::Routine EndGameActions();
    engine::Routine FinishGame();
    void ShipArrive();
    void ShipDepart();
    engine::Routine LoopShipHornSound();
    void Honk();

    engine::Ref<Element> itemBigObject;
    engine::Ref<Element> itemSmallObject;
};
