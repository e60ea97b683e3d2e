// The endless conveyor: the strip slides one way for ever, a picture that passes the far edge goes round to the
// other end, and the slot of a picture tapped correctly closes.
#pragma once

#include "games/Game4/LevelElement.h"

namespace Quillo {

class LevelController : public engine::Component {
public:
    static void Describe(engine::Fields<LevelController>& fields);

    float moveSpeed = 0;  // world units a second
    int direction = 0;    // -1 to the left, 1 to the right
    engine::Ref<engine::Object> leftReach;
    engine::Ref<engine::Object> rightReach;
    float removeLayoutElementDuration = 1;
    std::vector<engine::Ref<LevelElement>> elements;
    engine::Ref<engine::Object> levelT;
    int handledItemsCount = 0;

private:
    void Check() const override;
    void OnCreate() override;
    void OnStart() override;
    engine::Routine MoveStrip();
    void OnSideReached(LevelElement& element);
    void OnCorrectTapped(LevelElement& element);

    engine::RoutineHandle strip;
};

}  // namespace Quillo
