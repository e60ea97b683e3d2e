// Game 16: five rounds, one kind of school item each, in which the child sorts three items into their own boxes.
#pragma once

#include <array>

#include "engine/audio/Clip.h"
#include "engine/time/Routine.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"
#include "games/Game16/Game16IterationObject.h"

class Game16DragAndDrop;
class HintManager;
namespace Quillo {
class ProcessBase;
}

class Game16Controller : public engine::Component {
public:
    static constexpr int kKinds = 5;
    static constexpr int kBoxes = 3;

    static void Describe(engine::Fields<Game16Controller>& fields);

    /// Arms the drag hint over the round's items.
    void StartHint();
    void StopHint();
    /// Counts one placement; the third of a round starts the next round, or the end.
    void CheckForIterationComplete();
    /// Where the round's three items rest once they have slid in, from the first item's picture.
    std::array<engine::Vec3, kBoxes> GetItemPositions(
        int itemsCount, const CommonDragAndDropSystem::CommonDraggableElement& itemSample);
    /// The drawing order of a placed item of that kind, so that each kind stands at its own depth in the boxes.
    static int SetLayer(const std::string& itemName);
    /// The gap between the three items of that kind, in world units.
    static float GetSpacingBetweenItems(const std::string& itemName);

    engine::Routine LaunchNewIteration(float delay);
    engine::Routine MoveParent(engine::Ref<engine::Object> parent);
    engine::Routine FinishGame();

private:
    void Check() const override;
    void OnStart() override;

    std::vector<Game16IterationObject> iterationObjects;  // one a box
    std::vector<engine::Ref<engine::Object>> slots;       // the boxes' drop areas
    std::shared_ptr<engine::Clip> _moveSound;
    std::vector<int> itemIndexes;  // the kinds not yet played
    float spaceBetweenItems = 1;   // world units
    float paddingTop = 0.4f;       // from the screen's top edge to the items' tops, once they have slid in
    float itemInitScale = 0.9035f;
    float itemFinalScale = 0.695f;
    float screenHeight = 10.8f;  // world units
    engine::Ref<Quillo::ProcessBase> packsEndProcesses;
    engine::Ref<Game16DragAndDrop> game16DragAndDrop;
    engine::Ref<HintManager> hintManager;
    int counterCorrect = 0;
    CommonDragAndDropSystem::ElementList currentItems;
    float _delayBetweenIterations = 0.5f;  // seconds
    float _upperPosition = 5;              // how far above their places the items are made, in world units
};
