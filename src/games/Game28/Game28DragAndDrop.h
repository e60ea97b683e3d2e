// Game 28's drag rules: a group is judged against its own side only, and its copies fly into that side's places.
#pragma once

#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"

namespace Quillo {

class Game28Controller;

class Game28DragAndDrop : public CommonDragAndDropSystem::DragAndDropBase {
public:
    static void Describe(engine::Fields<Game28DragAndDrop>& fields);

    engine::Ref<Game28Controller> game28Controller;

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
