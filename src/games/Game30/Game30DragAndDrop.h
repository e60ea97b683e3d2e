// Game 30's drag rules: only the pencil of the colour asked for is taken on the paper.
#pragma once

#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"

namespace Quillo {

class Game30Controller;

class Game30DragAndDrop : public CommonDragAndDropSystem::DragAndDropBase {
public:
    static void Describe(engine::Fields<Game30DragAndDrop>& fields);

    engine::Ref<Game30Controller> game30Controller;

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
