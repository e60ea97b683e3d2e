// Game 21's drag rules: a toy is taken only by an open place on its own shelf.
#pragma once

#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"
#include "gameplay/Hint/HintManager.h"

namespace Quillo {

class Game21Controller;

class Game21DragAndDrop : public CommonDragAndDropSystem::DragAndDropBase {
public:
    static void Describe(engine::Fields<Game21DragAndDrop>& fields);

    engine::Ref<Game21Controller> game21Controller;
    engine::Ref<HintManager> hintManager;

private:
    void StartDragDrop() override {}
    void CustomActionWhenPointerDown() override;
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override {}
    void CustomActionWhenReturnToBackCompleted(Element& itemToReturn) override;
    void CustomActionWhenWrong(bool) override {}
    void CustomActionWhenObjectPutInPlace(Element& itemToPlace, engine::Object& slot) override;
};

}  // namespace Quillo
