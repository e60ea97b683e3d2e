// Shows the device's current alert over everything else in the window.
#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// The alert is the object "[Alert]", which outlives scene loads and takes every touch until a button is pressed.
class AlertView : public Referent {
public:
    AlertView();

    /// Brings the view up to date; runs before the layout step.
    void Step();

private:
    Ref<Object> shown;
    bool isStale = false;
};

}  // namespace engine
