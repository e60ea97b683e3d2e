// The instrument game's shelf panel, which slides up into view with the round's three pictures and down again.
#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Ease.h"

namespace Quillo::Game23 {

class CustomShelf : public engine::Component {
public:
    static void Describe(engine::Fields<CustomShelf>& fields);

    void MoveShelfIntoScreen(engine::Ease ease);
    /// Calls `action`, when given, once the panel is down.
    void MoveShelfOutOfScreen(std::function<void()> action, engine::Ease ease);

private:
    engine::Ref<engine::Object> shelf;
    float outOfScreenPos = -400;  // anchored y of the hidden panel
    float inScreenPos = 0;        // anchored y of the shown one
    float moveDuration = 0.5f;    // seconds of a slide
};

}  // namespace Quillo::Game23
