// Game 21: twelve toys on three shelves, one shelf for each kind, all mixed up. The child drags each toy to a place
// on its own shelf; the toy standing there swaps over to where the dragged one came from.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/time/Ease.h"
#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

class Game21DragAndDrop;

/// Row 0 holds the blocks, row 1 the balls, row 2 the pyramids; toy i of a row starts on place i of that row. Each
/// toy's first child shows while it rests on a place.
class Game21Controller : public engine::Component {
public:
    using Element = CommonDragAndDropSystem::CommonDraggableElement;
    using ElementList = CommonDragAndDropSystem::ElementList;
    using ObjectList = std::vector<engine::Ref<engine::Object>>;

    static constexpr int kToysInARow = 4;
    static constexpr int kToys = 3 * kToysInARow;

    static void Describe(engine::Fields<Game21Controller>& fields);

    const ElementList& GetAllDraggableItems();
    /// The places of row 0, 1 or 2; null for any other index.
    ObjectList* GetListByIndex(int index);
    static void ActionWhenTake(const Element& commonDraggableElement);
    static void ActionWhenPlaced(const Element& commonDraggableElement);
    /// Hides the toy's child until it has arrived.
    void MoveItem(Element& itemToMove, engine::Vec3 positionToMove);
    /// The toys of two places change over. With `moveFromItem` false the one on `slotFrom` is already on its way.
    void SwapSlotItems(engine::Object& slotFrom, engine::Object& slotTo, bool moveFromItem);
    /// One swap of the shuffle, between a place of each of two rows not yet drawn.
    void GetRandomPair(std::vector<int>& first, std::vector<int>& second, int firstListIndex, int secondListIndex);
    /// The place is sorted: no toy of its kind takes it any more.
    void RemoveSlot(const Element& item, engine::Object& slot);
    void CheckForComplete();
    void ManageItemsSwapByPointer(Element& itemFrom, engine::Object& slotTo);
    static void PlayAudio(const std::shared_ptr<engine::Clip>& audioClip);
    /// The toy standing on a place, or null.
    Element* ItemOn(const engine::Object& slot) const;

    ElementList blocks;
    ElementList balls;
    ElementList pyramids;
    ElementList allItems;
    ObjectList block_slots;
    ObjectList ball_slots;
    ObjectList pyramid_slots;
    /// Which toy stands on which place, in the order the places were first filled.
    std::vector<std::pair<engine::Ref<engine::Object>, engine::Ref<Element>>> shelfDictionary;
    engine::Ease spawnEase = engine::Ease::OutBack;
    float spawnScaleTime = 0.1f;  // seconds of one toy's pop-in
    float delayBetweenObjects = 0.1f;
    engine::Ease moveAnimType = engine::Ease::OutBack;
    float moveAnimTime = 0.5f;
    std::shared_ptr<engine::Clip> spawnClip;
    std::shared_ptr<engine::Clip> swapClip;
    engine::Ref<Game21DragAndDrop> game21DragAndDrop;
    engine::Ref<ProcessBase> packsEndProcesses;
    engine::Ref<HintManager> hintManager;
    int counter = 0;  // toys sorted
    float swapDelayWhenShuffline = 0.1f;

private:
    void Check() const override;
    void OnStart() override { Start(StartGame()); }
    engine::Routine StartGame();
    void SetupItems();
    engine::Routine SpawnItems();
    engine::Routine SpawnGroup(ElementList itemGroup);
    engine::Routine ShuffleElements();
    engine::Routine FinishGame();
    ElementList* KindOf(const Element& item);
};

}  // namespace Quillo
