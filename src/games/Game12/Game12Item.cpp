/*
 * Ties the slot to the first shape found below it. OnStart places the slot and subscribes to the
 * shape; a drag then starts the first scale and fade steps, its end stops them and starts the
 * steps back to the defaults, and the start of handling shrinks the slot's minimum height to zero
 * and destroys its object.
 */
#include "games/Game12/Game12Item.h"

#include "engine/base/Random.h"
#include "engine/time/Tweens.h"

ENGINE_COMPONENT(Quillo::Game12Item, "Game12Item");

namespace Quillo {

using namespace engine;
using DragAndDropSystem::DraggableElement;

namespace {

DraggableElement* ShapeBelow(Object& slot) {
    const std::vector<DraggableElement*> shapes = slot.GetAllBelow<DraggableElement>(true);
    return shapes.empty() ? nullptr : shapes.front();
}

}  // namespace

void Game12Item::Describe(Fields<Game12Item>& fields) {
    fields.Add("randomSibilingIndexRange", &Game12Item::randomSibilingIndexRange);
    fields.Add("linkedShapeScaleProcess1", &Game12Item::linkedShapeScaleProcess1);
    fields.Add("linkedShapeScaleProcess2", &Game12Item::linkedShapeScaleProcess2);
    fields.Add("setShapeDefaultScaleProcess", &Game12Item::setShapeDefaultScaleProcess);
    fields.Add("fadeProcess1", &Game12Item::fadeProcess1);
    fields.Add("fadeProcess2", &Game12Item::fadeProcess2);
    fields.Add("setDefaultAlphaFadeProcess", &Game12Item::setDefaultAlphaFadeProcess);
    fields.Add("le", &Game12Item::le);
}

void Game12Item::Check() const {
    if (!le && !object().Get<LayoutElement>()) throw std::runtime_error("a shape's slot needs a LayoutElement");
    if (!ShapeBelow(object())) throw std::runtime_error("a shape's slot needs a DraggableElement below it");
}

void Game12Item::OnStart() {
    if (!le) le = object().Get<LayoutElement>();
    // The draw begins at 1, so index 0 is left to whatever heads the column.
    object().SetSiblingIndex(Random::Get().Int(1, randomSibilingIndexRange + 1));
    DraggableElement* shape = ShapeBelow(object());
    if (!shape) return;
    shape->DragStarted.Subscribe(Owner(this), [this] { OnDragStarted(); });
    // The flag that comes with the end of a drag is ignored: the defaults are restored either way.
    shape->DragEnded.Subscribe(Owner(this), [this](bool) { OnDragEnded(); });
    shape->HandleStarted.Subscribe(Owner(this), [this] { Close(); });
}

void Game12Item::OnDragStarted() {
    if (linkedShapeScaleProcess1) linkedShapeScaleProcess1->StartProcess();
    if (fadeProcess1) fadeProcess1->StartProcess();
}

void Game12Item::OnDragEnded() {
    // The second scale and fade steps are stopped too, though they are not started here, as they
    // may be running by now. Stopping comes before the default steps, so that no earlier step
    // works against them.
    for (ProcessBase* step : std::initializer_list<ProcessBase*>{
             linkedShapeScaleProcess1.get(), linkedShapeScaleProcess2.get(), fadeProcess1.get(), fadeProcess2.get()}) {
        if (step) step->StopProcess();
    }
    if (setDefaultAlphaFadeProcess) setDefaultAlphaFadeProcess->StartProcess();
    if (setShapeDefaultScaleProcess) setShapeDefaultScaleProcess->StartProcess();
}

void Game12Item::Close() {
    if (!le) return;
    // A negative minimum height counts as unset, so closing starts from the height shown: a slot
    // 120 high goes from 120 to 0 and not from a negative value up to 0.
    if (le->minHeight < 0) le->minHeight = object().rect().size().y;
    // The tween writes into the layout element's field, so that element is its owner. The object
    // goes only at the end, when the slot no longer holds any minimum height.
    tween::Field(Owner(le.get()), le->minHeight, 0.f, kCloseSeconds).Eased(Ease::OutQuad).Then(Owner(this), [this] {
        object().Destroy();
    });
}

}  // namespace Quillo
