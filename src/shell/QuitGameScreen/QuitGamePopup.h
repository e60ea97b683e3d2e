// Asks whether to leave the app: a panel slides up over the dimmed menu with one button to leave and one to stay.
// While it is up, the back key slides it away again.
#pragma once

#include <functional>

#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace Orvel::core_utils::QuitGameScreen {

class QuitGamePopup : public engine::Component {
public:
    static void Describe(engine::Fields<QuitGamePopup>& fields);

    /// The pop-up of the current scene; empty once it has gone.
    static engine::Ref<QuitGamePopup>& Instance();
    /// What leaving does: quitting the app, unless something puts another action here.
    static std::function<void()>& OnAcceptClickHandler();

    /// Ignored while shown, and while it slides.
    void ShowPopup();
    /// Ignored while hidden, and while it slides.
    void HidePopup();
    void OnAcceptClick();
    bool IsPopupShowed() const { return isPopupShowed; }

    engine::Ref<engine::Button> acceptButton, declineButton;
    engine::Ref<engine::Image> blackout;  // the dimming layer, whose canvas takes touches only while shown
    float _hidePosition = -2000;          // the panel's anchored y while hidden
    static constexpr float _duration = 0.5f;
    static constexpr float _blackOutFade = 0.5f;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Toggle(bool show);

    bool isPopupShowed = false;
    engine::Ref<engine::Object> _rectTransform;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Tween _tweenSequence;
};

}  // namespace Orvel::core_utils::QuitGameScreen
