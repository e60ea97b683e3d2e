// A food of the feeding game: the step that brings it in from the side to where it waits.
#pragma once

#include "gameplay/ProcessSystem/TweenProcesses.h"

namespace Quillo {

class Game9Item : public engine::Component {
public:
    static void Describe(engine::Fields<Game9Item>& fields);

    MoveProcess& SpawnProcess() const { return *spawnProcess; }
    engine::Object& Target() { return object(); }

    engine::Ref<MoveProcess> spawnProcess;
};

}  // namespace Quillo
