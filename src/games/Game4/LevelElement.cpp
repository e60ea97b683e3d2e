/*
 * Turns the position of a conveyor picture into events: once a frame it compares the x of elementT
 * with both marks and raises the event of the side passed. A correct tap ends that watch and
 * raises CorrectTapped. MoveToLeft and MoveToRight reorder the layout slot, which may be a parent
 * of the picture, and not the picture itself.
 */
#include "games/Game4/LevelElement.h"

ENGINE_COMPONENT(Quillo::LevelElement, "LevelElement");

namespace Quillo {

using namespace engine;

void LevelElement::Describe(Fields<LevelElement>& fields) {
    fields.Add("checkRight", &LevelElement::checkRight);
    fields.Add("checkLeft", &LevelElement::checkLeft);
    fields.Add("elementT", &LevelElement::elementT);
}

void LevelElement::Check() const {
    if (!object().Get<TappableElement>()) throw std::runtime_error("a conveyor picture needs a TappableElement");
    if (!object().GetAbove<engine::LayoutElement>())
        throw std::runtime_error("a conveyor picture needs a layout slot on itself or above it");
}

void LevelElement::OnCreate() {
    layoutElement = object().GetAbove<engine::LayoutElement>();
    tapController = object().Get<TappableElement>();
    if (!elementT) elementT = &object();
    tapController->Tapped.Subscribe(Owner(this), [this](bool correct) {
        if (!correct) return;
        // The watch ends before the event goes out, so a picture tapped correctly no longer
        // reports an edge.
        checkEdgeReachProcess.Stop();
        checkEdgeReachProcess = {};
        CorrectTapped.Raise(*this);
    });
}

void LevelElement::Init(Ref<Object> left, Ref<Object> right) {
    leftEdge = std::move(left);
    rightEdge = std::move(right);
    StartEdgeCheck();
}

void LevelElement::StartEdgeCheck() {
    checkEdgeReachProcess.Stop();
    checkEdgeReachProcess = Start(CheckEdgeReach());
}

Routine LevelElement::CheckEdgeReach() {
    for (;;) {
        co_await EndOfFrame();
        // An unset edge only skips the test for this frame, so the check may start before the
        // edges are given.
        if (!leftEdge || !rightEdge || !elementT) continue;
        const float x = elementT->position().x;
        if (x >= rightEdge->position().x && checkRight) RightSideReached.Raise(*this);
        if (x <= leftEdge->position().x && checkLeft) LeftSideReached.Raise(*this);
    }
}

void LevelElement::MoveToLeft() {
    if (layoutElement) layoutElement->object().SetSiblingIndex(0);
}

void LevelElement::MoveToRight() {
    if (!layoutElement) return;
    Object& slot = layoutElement->object();
    // Indexes count from 0: among five children the slot goes to 4.
    if (slot.parent()) slot.SetSiblingIndex(static_cast<int>(slot.parent()->children().size()) - 1);
}

}  // namespace Quillo
