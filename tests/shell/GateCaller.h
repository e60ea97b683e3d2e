// A test component that asks for the parents' gate when its button is clicked, and counts the answers.
#pragma once

#include "engine/ui/Button.h"

class TestGateCaller : public engine::Component {
public:
    int passed = 0, failed = 0;
    bool shownWhilePassing = false;  // what the gate said of itself inside the success callback

private:
    void OnStart() override;
};
