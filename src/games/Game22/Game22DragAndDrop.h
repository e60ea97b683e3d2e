// Game 22's drag rules: only the thing the character thinks of is taken; any other makes it shake its head.
#pragma once

#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"

namespace Quillo {

class Game22Controller;

class Game22DragAndDrop : public CommonDragAndDropSystem::DragAndDropBase {
public:
    static void Describe(engine::Fields<Game22DragAndDrop>& fields);

    engine::Ref<Game22Controller> game22Controller;

private:
    void StartDragDrop() override {}
    void CustomActionWhenPointerDown() override;
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override {}
    void CustomActionWhenReturnToBackCompleted(Element& itemToReturn) override;
    void CustomActionWhenWrong(bool) override;
    void CustomActionWhenObjectPutInPlace(Element& itemToPlace, engine::Object& slot) override;
};

}  // namespace Quillo
