// Game 25's drag rules: each animal is taken only by its own drop area, the land or the sea.
#pragma once

#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"

namespace Quillo {

class Game25Controller;

class Game25DragAndDrop : public CommonDragAndDropSystem::DragAndDropBase {
public:
    static void Describe(engine::Fields<Game25DragAndDrop>& fields);

    engine::Ref<Game25Controller> game25Controller;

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
