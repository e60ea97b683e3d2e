// Game 28: two groups of one thing hang at the top, and each goes to the side with as many places as it has copies.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/time/Ease.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"
#include "games/Game28/Game28DataObject.h"

namespace Quillo {

class Game28DragAndDrop;

/// One round per picture in `itemTemplates`, in random order. A picture's object name gives the round's two
/// counts; `slotSprites` holds the picture of its empty places, by the same index.
class Game28Controller : public engine::Component {
public:
    using Element = CommonDragAndDropSystem::CommonDraggableElement;

    static void Describe(engine::Fields<Game28Controller>& fields);

    /// The two counts of a round picture's name, or (0, 0) for a name that has none.
    static glm::ivec2 GetNumberOfObjects(const std::string& objectKey);

    void MoveItemsToInitPositions();
    void InitDraggableElement(Element& commonDraggableElement, engine::Object& dropArea);
    void CheckForComplete();
    void StartHint();
    void StopHint();
    void PlaySound(std::shared_ptr<engine::Clip> audioClip, float delay);

    CommonDragAndDropSystem::ElementList draggableItems;  // each with a MultipleItemsHolder
    std::vector<Game28DataObject> dataObjects;            // the left side, then the right
    engine::Ref<Game28DragAndDrop> game28DragAndDrop;
    std::vector<std::shared_ptr<engine::Picture>> slotSprites;
    std::vector<engine::Ref<engine::Sprite>> itemTemplates;
    engine::Ref<ProcessBase> packsEndProcesses;
    engine::Ref<HintManager> hintManager;
    int itemsComplete = 0;
    std::vector<int> iterationIndexes;
    int currentIterationIndex = 0;
    std::vector<engine::Ref<engine::Object>> initPositions;  // where group 0 and group 1 come down from
    float screenHeight = 10.8f;
    float paddingTop = 0.4f;
    float itemsAppearDuration = 0.5f;
    engine::Ease itemsAppearEase = engine::Ease::OutBack;
    float itemsDisappearDuration = 0.5f;
    engine::Ease itemsDisappearEase = engine::Ease::Linear;
    std::shared_ptr<engine::Clip> shelfShowSound;
    std::shared_ptr<engine::Clip> spawnSound;
    std::shared_ptr<engine::Clip> hideSound;
    std::map<int, Game28DataObject*> dataDictionary;  // this round: count → the side that has it
    const Game28SlotHolder* currentLeftSlots = nullptr;
    const Game28SlotHolder* currentRightSlots = nullptr;
    engine::Ref<Element> currentItemsLeft;
    engine::Ref<Element> currentItemsRight;
    float itemSpawnDuration = 0.5f;
    float itemSpawnDelay = 0.2f;
    engine::Ease spawnEase = engine::Ease::OutBack;
    std::map<int, engine::Ref<engine::Object>> dropAreasDictionary;  // this round: count → its side's drop area

private:
    void Check() const override;
    void OnStart() override;
    engine::Routine StartGame();
    engine::Routine NewIteration();
    engine::Routine PrepareSlots();
    engine::Routine PrepareItems(engine::Sprite& itemTemplate, glm::ivec2 vector2Int);
    engine::Routine EndIteration();
    engine::Routine HideItemChilds(engine::Ref<Element> item, const Game28SlotHolder* slot);
    engine::Routine SpawnSlots(int sideIndex, int slotsCount);
    engine::Routine SpawnSlots(const Game28SlotHolder& slotObject, std::shared_ptr<engine::Picture> sprite);
    engine::Routine FinishGame();
    engine::Routine PlaySoundRoutine(std::shared_ptr<engine::Clip> audioClip, float delay);
};

}  // namespace Quillo
