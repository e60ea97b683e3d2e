// A switch that a scene may keep on an object to say whether it takes taps; the game itself does not read it.
#pragma once

#include "engine/scene/Component.h"

namespace Quillo {

class ClickTracker : public engine::Component {
public:
    static void Describe(engine::Fields<ClickTracker>& fields);

    void SetClickable(bool value) { canBeClicked = value; }
    bool GetClickableStatus() const { return canBeClicked; }

private:
    bool canBeClicked = false;
};

}  // namespace Quillo
