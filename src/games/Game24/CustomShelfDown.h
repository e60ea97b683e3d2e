// The panel of the which-animal game that slides up into view with the round's pictures, and down again.
#pragma once

#include "engine/scene/Object.h"

namespace Quillo {

class CustomShelfDown : public engine::Component {
public:
    static void Describe(engine::Fields<CustomShelfDown>& fields);

    void MoveShelfIntoScreen();
    void MoveShelfOutOfScreen();

private:
    engine::Ref<engine::Object> shelf;
    float outOfScreenPos = -400;  // anchored y of the hidden panel
    float inScreenPos = 0;        // anchored y of the shown one
    float moveDuration = 0.5f;    // seconds of a slide
};

}  // namespace Quillo
