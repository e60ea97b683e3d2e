/*
 * Shows and hides an object by scaling its window between 0 and 1. `wasShown` links `Show` to
 * `OnCreate`, so that creation does not undo a first showing.
 */
#include "core/Components/Popup.h"

#include "engine/time/Tweens.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

namespace {

constexpr float kSeconds = 0.3f;

}  // namespace

ENGINE_COMPONENT(Popup, "Popup");

void Popup::Describe(Fields<Popup>& fields) {
    fields.Add("_window", &Popup::_window);
    fields.Action("Show", &Popup::Show);
    fields.Action("Hide", &Popup::Hide);
}

void Popup::OnCreate() {
    if (!wasShown) object().SetActive(false);
}

void Popup::Show() {
    // Set before the object is activated, because activation may run `OnCreate`, which would
    // switch it off again.
    wasShown = true;
    object().SetActive(true);
    if (!_window) return;
    tween::Kill(*_window);
    _window->scale = Vec3(0);
    tween::Scale(*_window, 1.f, kSeconds).Eased(Ease::OutBack);
}

void Popup::Hide() {
    if (!_window) {
        object().SetActive(false);
        return;
    }
    // The object goes off only once the window has shrunk; sooner, the shrinking would not be
    // seen.
    tween::Scale(*_window, 0.f, kSeconds).Eased(Ease::InBack).Then(this, [this] { object().SetActive(false); });
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
