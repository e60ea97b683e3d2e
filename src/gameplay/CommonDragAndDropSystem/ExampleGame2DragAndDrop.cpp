// The least that a game's drag controller does: it keeps the hint armed and logs each hook.
#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"
#include "gameplay/Hint/HintManager.h"

namespace CommonDragAndDropSystem {

using namespace engine;

class ExampleGame2DragAndDrop : public DragAndDropBase {
public:
    static void Describe(Fields<ExampleGame2DragAndDrop>& fields) {
        DragAndDropBase::Describe(fields.As<DragAndDropBase>());
        fields.Add("ownSlots", &ExampleGame2DragAndDrop::slots);
        fields.Add("items", &ExampleGame2DragAndDrop::items);
        fields.Add("hintManager", &ExampleGame2DragAndDrop::hintManager).Required();
    }

private:
    void StartDragDrop() override { hintManager->ChooseToShowDragHint(items); }
    void CustomActionWhenPointerDown() override { LogTouched("PRESSED"); }
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerUp() override { LogTouched("RELEASED"); }
    void CustomActionWhenWrong(bool) override { LogTouched("PUT IN WRONG PLACE"); }

    void CustomActionWhenReturnToBackCompleted(Element& itemToReturn) override {
        Log("SOME CUSTOM ACTION WHEN ELEMENT RETURN COMPLETED: " + itemToReturn.object().name);
        hintManager->ChooseToShowDragHint(items);
    }

    void CustomActionWhenObjectPutInPlace(Element& itemToPlace, Object& slot) override {
        Log("SOME CUSTOM ACTION WHEN ELEMENT INSTALLED: " + itemToPlace.object().name + " to " + slot.name);
        hintManager->ChooseToShowDragHint(items);
    }

    /// Goes by the element, since a release that placed the item has already cleared `touchedObject`.
    void LogTouched(const std::string& what) const {
        Log("SOME CUSTOM ACTION WHEN ELEMENT " + what + ": " + touchedDraggableElement->object().name);
    }

    ObjectList slots;  // apart from the base's, which judge the drops
    ObjectList items;
    Ref<HintManager> hintManager;
};

ENGINE_COMPONENT(ExampleGame2DragAndDrop, "ExampleGame2DragAndDrop");

}  // namespace CommonDragAndDropSystem
