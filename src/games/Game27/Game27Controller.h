// Game 27: one, two or three pirates stand on deck, and the child gives them the group with one piece for each.
#pragma once

#include "engine/audio/Clip.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"
#include "games/Game27/Game27IterationObject.h"
#include "games/Game27/Game27ShelfObject.h"
#include "games/Game27/PirateObject.h"
#include "games/Game27/PositionData.h"

namespace CommonDragAndDropSystem {
class Game27DragAndDrop;
}

namespace Quillo {

/// The rounds follow `iterationObjects`; how many pirates play each follows a drawn order of 1, 2 and 3, twice.
class Game27Controller : public engine::Component {
public:
    static constexpr int kMostRounds = 6;

    static void Describe(engine::Fields<Game27Controller>& fields);

    void GenerateNumbers();
    void AddUniqueNumber();
    void CheckForComplete();
    void PlayWrongAnimation();
    void StartHint();
    void StopHint();
    void BlockTouch(bool status);
    static void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);

    std::shared_ptr<engine::Clip> shelfAppearSound;
    std::shared_ptr<engine::Clip> objectAppearSound;
    std::shared_ptr<engine::Clip> objectDisappearSound;
    std::vector<std::shared_ptr<engine::Clip>> rightPiratesSounds;
    std::shared_ptr<engine::Clip> wrongPiratesSound;
    Game27ShelfObject shelfObject;
    std::vector<PirateObject> pirateObjects;  // the first k play when k pirates are needed
    engine::Ref<ProcessBase> packsEndProcesses;
    std::vector<PositionData> positions;  // entry k − 1 holds the places of k pirates
    std::vector<Game27IterationObject> iterationObjects;
    engine::Ref<HintManager> hintManager;
    engine::Ref<CommonDragAndDropSystem::Game27DragAndDrop> game27DragAndDrop;
    int currentIterationIndex = 0;
    float showHideDuration = 0.7f;
    float shelfShowDuration = 1;
    int correctObjectsCount = 0;
    std::vector<int> _sequenceOfNumbers;
    int lastTwoNumbers[2] = {0, 0};

private:
    void Check() const override;
    void OnStart() override;
    engine::Routine StartGame();
    engine::Routine NewIteration();
    engine::Routine EndIteration();
    engine::Routine FinishGame();
};

}  // namespace Quillo
