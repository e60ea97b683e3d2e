// Game 25: the child sorts animals from the shelf to the land or the sea; at the end they all bounce in turn.
#pragma once

#include "engine/audio/Clip.h"
#include "gameplay/CommonDragAndDropSystem/CommonShelfController.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"
#include "games/Game25/Game25ItemsDataHolder.h"

namespace Quillo {

class Game25DragAndDrop;

class Game25Controller : public engine::Component {
public:
    using Element = CommonDragAndDropSystem::CommonDraggableElement;

    static void Describe(engine::Fields<Game25Controller>& fields);

    /// Counts the placed item and answers with the sound of where it went.
    void CheckForComplete(const Element& itemToPlace);
    void RemoveItemFromShelf(Element& draggableElement);
    void StartHint();
    void StopHint();
    std::vector<engine::Ref<engine::Object>> GetTopShelfItemList() const;
    static void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);

    std::shared_ptr<engine::Clip> miracleSound;  // with the last placement
    std::shared_ptr<engine::Clip> finalScaleAnimSound;
    std::vector<Game25ItemsDataHolder> gameItems;
    std::vector<engine::Ref<engine::Object>> slots;
    CommonDragAndDropSystem::ElementList items;  // filled from `gameItems`
    engine::Ref<Game25DragAndDrop> game25DragAndDrop;
    engine::Ref<CommonShelfController> commonShelfController;
    engine::Ref<ProcessBase> packsEndProcesses;
    engine::Ref<HintManager> hintManager;
    std::shared_ptr<engine::Clip> _farm;   // an animal lands on the land
    std::shared_ptr<engine::Clip> _water;  // an animal lands in the sea
    engine::Ref<engine::Object> dropAreaSea;
    engine::Ref<engine::Object> dropAreaLand;
    int itemsComplete = 0;
    float delayBetweenFinalScale = 0.1f;  // seconds
    float finalScaleAnimDuration = 0.2f;

private:
    void Check() const override;
    void OnStart() override;
    engine::Routine SetupItems();
    engine::Routine FinishGame();
    engine::Routine ScaleInOutItems();
};

}  // namespace Quillo
