/*
 * Fades a full-screen image in and out and blocks input meanwhile. `ShowBlinds` covers the screen,
 * raises `OnFadeOut` and, in auto mode, starts `HideBlinds`, which uncovers it. The mode and the
 * event are global, so they can be used before an overlay exists. The drawing itself is left to
 * the `FadeOverlay` functions.
 */
#include "core/Components/ScreenTransition.h"

#include "engine/base/Service.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;
namespace FadeOverlay = CoreUtils::FadeOverlay;

namespace {

constexpr const char* kTemplate = "templates/ScreenTransitionCanvas";
constexpr const char* kObjectName = "[=ScreenTransition= Controller]";
constexpr int kSortingOrder = 30000;

Ref<ScreenTransition> _instance;

struct Mode {
    bool automatic = true;
};
Global<Mode> mode;

}  // namespace

ENGINE_COMPONENT(ScreenTransition, "ScreenTransition");

void ScreenTransition::Describe(Fields<ScreenTransition>& fields) {
    fields.Add("originColor", &ScreenTransition::originColor);
    fields.Add("originColorToFade", &ScreenTransition::originColorToFade);
    fields.Action("ShowBlinds", &ScreenTransition::ShowWhiteBlinds);
    fields.Action("HideBlinds", &ScreenTransition::HideBlindsRoutine);
    fields.Action("ForceToHide", &ScreenTransition::ForceToHide);
}

ScreenTransition& ScreenTransition::Instance() {
    // Made on first use, then reused for as long as `_instance` refers to an overlay.
    if (!_instance) _instance = FadeOverlay::Create(kTemplate, kObjectName).Require<ScreenTransition>();
    return *_instance;
}

bool ScreenTransition::AutoMode() {
    return mode->automatic;
}

void ScreenTransition::SetMode(bool autoMode) {
    mode->automatic = autoMode;
}

Event<>& ScreenTransition::OnFadeOut() {
    static Global<Event<>> event;
    return *event;
}

void ScreenTransition::OnStart() {
    // An overlay that was not made by `Instance` registers itself here, so `Instance` returns it
    // too.
    _instance = this;
    // The enum goes over as its number (Black 0, White 1, Custom 2), so the order of its values
    // matters.
    FadeOverlay::Settle(*this, kSortingOrder, static_cast<int>(originColorToFade), originColor);
}

void ScreenTransition::ShowBlindsRoutine(float duration, std::optional<Color> transitionColor) {
    Start(ShowBlinds(duration, transitionColor));
}

void ScreenTransition::HideBlindsRoutine(float duration) {
    Start(HideBlinds(duration));
}

Routine ScreenTransition::ShowBlinds(float duration, std::optional<Color> transitionColor) {
    Image& image = ImageForTransition();
    FadeOverlay::Block(image, true);
    FadeOverlay::SetColor(image, transitionColor);
    FadeOverlay::FadeTo(image, 1, duration / 2);
    // Each way takes half the duration: with 1, the fade in lasts 0.5 s and the hide another 0.5
    // s. The wait matches the fade, so the event comes when the screen is covered.
    co_await Seconds(duration / 2);
    OnFadeOut().Raise();
    // The mode is read only now, so a change made during the fade still counts.
    if (AutoMode()) Start(HideBlinds(duration));
}

Routine ScreenTransition::HideBlinds(float duration) {
    Image& image = ImageForTransition();
    // Blocked here as well, because a hide can be started without a show before it.
    FadeOverlay::Block(image, true);
    FadeOverlay::FadeTo(image, 0, duration / 2);
    co_await Seconds(duration / 2);
    FadeOverlay::Block(image, false);
}

void ScreenTransition::SetEnabled(bool enabled) {
    FadeOverlay::Block(ImageForTransition(), enabled);
}

void ScreenTransition::ForceToHide() {
    object().SetActive(false);
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
