// The drag controller of game 16: it stops the hint while an item is held and tells the game of each placement.
#pragma once

#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"

class Game16Controller;

class Game16DragAndDrop : public CommonDragAndDropSystem::DragAndDropBase {
public:
    static void Describe(engine::Fields<Game16DragAndDrop>& fields);

    engine::Ref<Game16Controller> game16Controller;

private:
    void CustomActionWhenPointerDown() override;
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override {}
    void CustomActionWhenReturnToBackCompleted(Element& itemToReturn) override;
    void CustomActionWhenWrong(bool) override {}
    void CustomActionWhenObjectPutInPlace(Element& itemToPlace, engine::Object& slot) override;
    void StartDragDrop() override {}
};
