// Game 19's drag rules: big cargo is taken only by the ship, small cargo only by the boat.
#pragma once

#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"

class Game19Controller;

namespace Quillo {

class Game19DragAndDrop : public CommonDragAndDropSystem::DragAndDropBase {
public:
    static void Describe(engine::Fields<Game19DragAndDrop>& fields);

    engine::Ref<Game19Controller> game19Controller;

private:
    void StartDragDrop() override {}
    void CustomActionWhenPointerDown() override;
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override {}
    void CustomActionWhenReturnToBackCompleted(Element& itemToReturn) override;
    void CustomActionWhenWrong(bool) override {}
    void CustomActionWhenObjectPutInPlace(Element& itemToPlace, engine::Object& slot) override;
};

/// Declared for the scene's drop areas; it does nothing.
class Game19DropAreaController : public engine::Component {};

}  // namespace Quillo

/// A round's picture with its two copies; kept for scene data, and unused.
struct Game19IterationObect {
    static void Describe(engine::Fields<Game19IterationObect>& fields);

    std::shared_ptr<engine::Picture> sprite;
    engine::Ref<engine::Sprite> itemBig;
    engine::Ref<engine::Sprite> itemSmall;
};
