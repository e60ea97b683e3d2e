// A picture on the conveyor: it reports passing either edge mark, and a correct tap on it.
#pragma once

#include "engine/time/Routine.h"
#include "engine/ui/Layout.h"
#include "gameplay/GameSystems/TapSystem/TappableElement.h"

namespace Quillo {

class LevelElement : public engine::Component {
public:
    static void Describe(engine::Fields<LevelElement>& fields);

    /// Sets the edges and starts the edge check.
    void Init(engine::Ref<engine::Object> left, engine::Ref<engine::Object> right);
    void StartEdgeCheck();
    /// The slot becomes the first child of its parent.
    void MoveToLeft();
    /// The slot becomes the last child of its parent.
    void MoveToRight();
    engine::LayoutElement* LayoutElement() const { return layoutElement; }

    engine::Event<LevelElement&> LeftSideReached;
    engine::Event<LevelElement&> RightSideReached;
    engine::Event<LevelElement&> CorrectTapped;

    bool checkRight = false;
    bool checkLeft = false;
    engine::Ref<engine::Object> elementT;  // whose x is tested against the edges
    engine::Ref<TappableElement> tapController;
    engine::Ref<engine::Object> leftEdge;
    engine::Ref<engine::Object> rightEdge;
    engine::RoutineHandle checkEdgeReachProcess;

private:
    void Check() const override;
    void OnCreate() override;
    /// Raised again every frame while the condition holds.
    engine::Routine CheckEdgeReach();

    engine::LayoutElement* layoutElement = nullptr;
};

}  // namespace Quillo
