// A second full-screen fade overlay, above the scene-change one, that shows and hides its blinds without loading.
#pragma once

#include <optional>

#include "core/SceneTransition/FadeOverlay.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

/// Made from the template "ScreenTransitionCanvas" (sorting order 30000). It has no link to the scene change.
class ScreenTransition : public engine::Component {
public:
    enum class OriginColorToFade { Black, White, Custom };

    static void Describe(engine::Fields<ScreenTransition>& fields);

    /// The overlay; made from its template, as "[=ScreenTransition= Controller]", when there is none.
    static ScreenTransition& Instance();
    /// Whether a completed show starts the hide by itself; true at start.
    static bool AutoMode();
    static void SetMode(bool autoMode);
    /// Raised when a show has reached full opacity.
    static engine::Event<>& OnFadeOut();

    /// Start `ShowBlinds` or `HideBlinds` on the overlay itself.
    void ShowBlindsRoutine(float duration, std::optional<engine::Color> transitionColor = {});
    void HideBlindsRoutine(float duration);
    /// Fades to opaque over duration/2 (through `transitionColor`, or white), raises `OnFadeOut`, then in auto mode
    /// hides over the same duration. Touches are blocked from the start.
    engine::Routine ShowBlinds(float duration, std::optional<engine::Color> transitionColor = {});
    /// Fades to clear over duration/2, then lets touches through.
    engine::Routine HideBlinds(float duration);
    /// Switches the input block, not the component: that is `Component::SetEnabled`, which this hides.
    void SetEnabled(bool enabled);
    /// Switches the overlay's object off, which also ends its routines.
    void ForceToHide();

    engine::Image& ImageForTransition() const { return CoreUtils::FadeOverlay::FindImage(object()); }

    engine::Color originColor{0, 0, 0, 0};  // the first colour when `originColorToFade` is Custom
    OriginColorToFade originColorToFade = OriginColorToFade::Black;

protected:
    void OnStart() override;

private:
    /// `ShowBlindsRoutine` through white, for scene data, whose actions take one argument.
    void ShowWhiteBlinds(float duration) { ShowBlindsRoutine(duration); }
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
