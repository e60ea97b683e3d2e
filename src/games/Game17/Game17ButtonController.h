// A pedal of the fork-in-the-road game: a press on its collider is passed on to the game.
#pragma once

#include "engine/physics/BoxCollider.h"

class Game17Controller;

namespace Quillo {

class Game17ButtonController : public engine::Component, public engine::ColliderTapHandler {
public:
    static void Describe(engine::Fields<Game17ButtonController>& fields);

    void OnColliderDown() override;

private:
    int buttonIndex = 0;  // 1 is the right pedal, anything else the left
    engine::Ref<Game17Controller> game17Controller;
};

}  // namespace Quillo
