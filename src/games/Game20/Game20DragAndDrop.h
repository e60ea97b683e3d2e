// Game 20's drag rules: a held thing lights up its place, and every placed thing brings the next one onto the shelf.
#pragma once

#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"
#include "gameplay/Hint/HintManager.h"

namespace Quillo {

class Game20Controller;

class Game20DragAndDrop : public CommonDragAndDropSystem::DragAndDropBase {
public:
    static void Describe(engine::Fields<Game20DragAndDrop>& fields);

    engine::Ref<Game20Controller> game20Controller;
    engine::Ref<HintManager> hintManager;

private:
    void StartDragDrop() override {}
    void CustomActionWhenPointerDown() override;
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override;
    void CustomActionWhenReturnToBackCompleted(Element& itemToReturn) override;
    void CustomActionWhenWrong(bool) override {}
    void CustomActionWhenObjectPutInPlace(Element& itemToPlace, engine::Object& slot) override;
};

}  // namespace Quillo
