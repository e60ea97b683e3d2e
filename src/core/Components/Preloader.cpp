/*
 * Shows a turning circle over a full image and fades both away on `Hide`. `Show` also launches a
 * timed routine that ends in the same `Hide`, so both ways of closing share one path.
 */
#include "core/Components/Preloader.h"

#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kTimeOutSeconds = 10;

}  // namespace

ENGINE_COMPONENT(Preloader, "Preloader");

void Preloader::Describe(Fields<Preloader>& fields) {
    fields.Add("_speed", &Preloader::_speed);
    fields.Add("_circle", &Preloader::_circle).Required();
    fields.Action("Show", &Preloader::Show);
    fields.Action("Hide", &Preloader::Hide);
}

void Preloader::Show() {
    for (Object* part : {_circle.get(), &object()}) {
        Image& image = part->Require<Image>();
        tween::Kill(image);  // a fade still under way would hide it again
        image.color.a = 1;
    }
    object().SetActive(true);

    tween::Kill(*_circle);
    // Each loop adds a full turn of -360 degrees in `_speed` seconds; linear easing keeps the pace
    // even where one loop meets the next.
    tween::TurnLocal(*_circle, -360, _speed, TurnMode::Add).Eased(Ease::Linear).Looped(Tween::kForever);
    Launch(HideLater());
}

void Preloader::Hide() {
    // Lets a time-out that fires after the spinner has already gone do nothing.
    if (!object().activeSelf()) return;
    tween::Fade(_circle->Require<Image>(), 0, kFadeSeconds).Eased(Ease::InSine);
    // The object is switched off from the veil's fade, so both fades, equally long, can be seen to
    // their end.
    tween::Fade(object().Require<Image>(), 0, kFadeSeconds).Eased(Ease::InSine).Then(this, [this] {
        object().SetActive(false);
    });
    // The turn loops forever and would not end by itself.
    tween::Kill(*_circle);
}

Routine Preloader::HideLater() {
    co_await Seconds(kTimeOutSeconds);
    Hide();
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
