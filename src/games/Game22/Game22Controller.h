// Game 22: a character pops up thinking of a thing, and the child gives it that thing from the shelf. Five
// characters, one after another.
#pragma once

#include "gameplay/CommonDragAndDropSystem/CommonShelfController.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"
#include "games/Game22/Game22IterationObject.h"

namespace Quillo {

class Game22DragAndDrop;

/// The things stand under the shelf, so that they travel with it as it slides out and in.
class Game22Controller : public engine::Component {
public:
    using Element = CommonDragAndDropSystem::CommonDraggableElement;
    using ElementList = CommonDragAndDropSystem::ElementList;

    static constexpr int kRounds = 5;
    static constexpr int kThingsShown = 3;

    static void Describe(engine::Fields<Game22Controller>& fields);
    /// The controller of the running scene, or null.
    static Game22Controller* Instance();

    bool IsClickable() const { return _isClickable; }
    const Game22IterationObject* IterationObject() const { return currentIterationObject; }

    /// The wanted thing first, then others drawn until there are `count`, all different.
    ElementList GetRandomObjects(int count, const engine::Ref<Element>& itemToAdd);
    void StartHint();
    void StopHint();
    /// The right thing was given; `delay` is how long it takes to vanish into the character.
    void EndIteration(float delay);
    void PlaySound(std::shared_ptr<engine::Clip> audioClip, float delay);
    void PlayWrongAnimation() const;

    std::shared_ptr<engine::Clip> itemsSpawnSound;
    std::shared_ptr<engine::Clip> bubbleFliesSound;
    std::shared_ptr<engine::Clip> skeletonSpawnSound;
    std::shared_ptr<engine::Clip> skeletonFliesAwaySound;
    std::shared_ptr<engine::Clip> _shelfMoveSound;
    std::vector<Game22IterationObject> iterationObjects;
    std::vector<int> iterationIndexes{0, 1, 2, 3, 4};  // characters not yet played
    ElementList items;
    engine::Ref<CommonShelfController> commonShelfController;
    engine::Ref<Game22DragAndDrop> game22DragAndDrop;
    engine::Ref<engine::Object> slotArea;  // on the character
    int iterationIndex = 0;
    float cutEndAnimationByValue = 0.5f;  // seconds cut from the cheer
    const Game22IterationObject* currentIterationObject = nullptr;
    engine::Ref<ProcessBase> packsEndProcesses;
    engine::Ref<HintManager> hintManager;
    float _shelfPositionX = 0;  // on stage
    float _moveShelfDuration = 0;
    bool _isClickable = false;
    bool isFirstTime = true;

private:
    void Check() const override;
    void OnStart() override;
    void OnDestroy() override;
    engine::Routine StartGame();
    void PrepareSettings();
    engine::Routine StartNewIteration();
    engine::Routine EndIterationRoutine(float delay);
    void SetInitState(Element& item);
    engine::Routine MoveShelfOut();
    void MoveShelfIn();
    void SaveShelfScenePosition();
    void SaveInitPositions();
    engine::Routine FinishGame();
    engine::Routine PlaySoundRoutine(std::shared_ptr<engine::Clip> audioClip, float delay);

    engine::RoutineHandle slideOut;  // a slide-out waiting for things to land
};

}  // namespace Quillo
