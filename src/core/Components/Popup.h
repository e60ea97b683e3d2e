// A pop-up that starts hidden, and whose window springs in and out.
#pragma once

#include "engine/scene/Object.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class Popup : public engine::Component {
public:
    static void Describe(engine::Fields<Popup>& fields);

    virtual void Show();
    virtual void Hide();

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Object> _window;
    bool wasShown = false;  // an object that starts inactive is only created by its first `Show`
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
