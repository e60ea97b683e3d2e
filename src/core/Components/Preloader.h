// A loading spinner over a veil, which gives up by itself after a while.
#pragma once

#include "engine/scene/Object.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class Preloader : public engine::Component {
public:
    static void Describe(engine::Fields<Preloader>& fields);

    /// Every call starts its own time-out, which nothing cancels.
    void Show();
    void Hide();

private:
    engine::Routine HideLater();

    float _speed = 1;  // seconds a turn
    engine::Ref<engine::Object> _circle;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
