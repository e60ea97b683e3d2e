// Game 27's drag rules: the right group goes to the pirates, any other makes them frown and goes back to the shelf.
#pragma once

#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"

namespace Quillo {
class Game27Controller;
}

namespace CommonDragAndDropSystem {

class Game27DragAndDrop : public DragAndDropBase {
public:
    static void Describe(engine::Fields<Game27DragAndDrop>& fields);

    engine::Ref<Quillo::Game27Controller> game27Controller;

private:
    void StartDragDrop() override {}
    void CustomActionWhenPointerDown() override;
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override {}
    void CustomActionWhenReturnToBackCompleted(Element& itemToReturn) override;
    void CustomActionWhenWrong(bool largeDistanceButSame) override;
    void CustomActionWhenObjectPutInPlace(Element& itemToPlace, engine::Object& slot) override;
};

}  // namespace CommonDragAndDropSystem
