#include "games/Game4/LevelController.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/time/Clock.h"
#include "engine/time/Tweens.h"
#include "gameplay/GameSystems/TapSystem/TapSystemTargetDropArea.h"

ENGINE_COMPONENT(Quillo::LevelController, "LevelController");

namespace Quillo {

using namespace engine;

void LevelController::Describe(Fields<LevelController>& fields) {
    fields.Add("moveSpeed", &LevelController::moveSpeed);
    fields.Add("direction", &LevelController::direction);
    fields.Add("leftReach", &LevelController::leftReach).Required();
    fields.Add("rightReach", &LevelController::rightReach).Required();
    fields.Add("removeLayoutElementDuration", &LevelController::removeLayoutElementDuration);
}

void LevelController::Check() const {
    const std::vector<LevelElement*> found = object().GetAllBelow<LevelElement>(true);
    if (found.size() < 2) throw std::runtime_error("the conveyor needs at least two pictures to go round");
    // A number asked for that rides on no picture could never be answered, and the game would never end.
    std::map<const TapSystemTargetDropArea*, std::set<int>> carried;
    for (const LevelElement* element : found) {
        const auto* picture = element->object().Get<TappableElement>();
        if (picture && picture->targetDropArea) carried[picture->targetDropArea.get()].insert(picture->id);
    }
    for (const auto& [target, ids] : carried) {
        for (int id = 1; id <= target->requestedElementsCount; ++id) {
            if (!ids.contains(id)) {
                throw std::runtime_error(
                    fmt::format("{} asks for {}, which no picture on the conveyor has", target->object().Path(), id));
            }
        }
    }
}

void LevelController::OnCreate() {
    elements.clear();
    elements.reserve(8);
    for (LevelElement* element : object().GetAllBelow<LevelElement>(true)) elements.emplace_back(element);
    levelT = &object();
}

void LevelController::OnStart() {
    for (Ref<LevelElement>& element : elements) {
        element->leftEdge = leftReach;
        element->rightEdge = rightReach;
        element->RightSideReached.Subscribe(Owner(this), [this](LevelElement& e) { OnSideReached(e); });
        element->LeftSideReached.Subscribe(Owner(this), [this](LevelElement& e) { OnSideReached(e); });
        element->CorrectTapped.Subscribe(Owner(this), [this](LevelElement& e) { OnCorrectTapped(e); });
        element->StartEdgeCheck();
    }
    strip = Start(MoveStrip());
}

Routine LevelController::MoveStrip() {
    for (;;) {
        co_await EndOfFrame();
        const Vec3 at = levelT->position();
        levelT->SetPosition(
            {at.x + moveSpeed * static_cast<float>(direction) * Clock::Get().frameSeconds(), at.y, at.z});
    }
}

// The strip steps back by the slot's width as the slot goes round, so the pictures stay where they are on screen.
void LevelController::OnSideReached(LevelElement& element) {
    engine::LayoutElement* slot = element.LayoutElement();
    if (!slot) return;
    const float width = slot->object().rect().size().x;
    const bool lastLeft = handledItemsCount == static_cast<int>(elements.size()) - 1;
    const float by = (lastLeft ? 1.9f : 1.f) * width * static_cast<float>(-direction);
    const Vec2 anchored = levelT->anchoredPosition();
    levelT->SetAnchoredPosition({anchored.x + by, anchored.y});
    if (direction == -1)
        element.MoveToRight();
    else if (direction == 1)
        element.MoveToLeft();
    // This runs after the frame's layout step: without a new one the strip would be drawn for a frame already
    // stepped back but with its slots in the old order, and every picture would jump by the slot's width.
    engine::LayoutComponent::RunLayout();
}

void LevelController::OnCorrectTapped(LevelElement& element) {
    ++handledItemsCount;
    if (handledItemsCount >= static_cast<int>(elements.size()) - 1) return;
    engine::LayoutElement* slot = element.LayoutElement();
    if (!slot) return;
    float& width = slot->flexibleWidth;
    tween::Field(Owner(slot), width, 0.f, removeLayoutElementDuration);
}

}  // namespace Quillo
