// Game 20: the child completes one picture with things from the shelf; the held thing's place glows and pulses.
#pragma once

#include "gameplay/CommonDragAndDropSystem/CommonShelfController.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

class Game20DragAndDrop;

/// `items`, `slots` and `highlites` go together by index. A slot's x scale is its item's final scale, and the order
/// of its sprite the item's order once placed.
class Game20Controller : public engine::Component {
public:
    using Element = CommonDragAndDropSystem::CommonDraggableElement;

    static void Describe(engine::Fields<Game20Controller>& fields);

    void HighliteSlot(const Element& draggableElement);
    /// Ends the pulse; a fade under way finishes, and the glow keeps its alpha.
    void StopHighlite();
    void RemoveItemFromShelf(Element& draggableElement);
    void CheckForComplete();
    std::vector<engine::Ref<engine::Object>> GetTopShelfItemList() const;

    std::vector<engine::Ref<engine::Sprite>> highlites;  // transparent at the start
    std::vector<engine::Ref<engine::Object>> slots;
    CommonDragAndDropSystem::ElementList items;
    engine::Ref<Game20DragAndDrop> game20DragAndDrop;
    engine::Ref<CommonShelfController> commonShelfController;
    engine::Ref<ProcessBase> packsEndProcesses;
    engine::Ref<HintManager> hintManager;
    engine::Ref<engine::Object> sceneObjects;  // the picture, shifted to suit the screen
    int itemsComplete = 0;

private:
    void Check() const override;
    void OnStart() override;
    void SetupSceneItems();
    engine::Routine SetupObjects();
    engine::Routine PlayHighliteAnimation(int itemIndex);
    engine::Routine FinishGame();
    int IndexOf(const Element& item) const;

    engine::RoutineHandle highliteRoutine;
};

}  // namespace Quillo
