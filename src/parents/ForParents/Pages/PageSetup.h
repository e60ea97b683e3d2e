// A page of the parents' area as the scene builds it: its record in the menu, the set-up every page template's root
// carries, and the settings page with its switches and orientation buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/AppUtils/GameEvent.h"
#include "core/UIKit/StateButton.h"
#include "core/UIKit/Switcher.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"
#include "parents/ForParents/ForParentsSettings.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

namespace UIKit = ::OrvelUtils::OVToolkitUIElements::UIKit;

/// One page: its menu label (also the menu item's name), its menu icon and its template.
struct PageData : engine::SettingsAsset<PageData> {
    static void Describe(engine::Fields<PageData>& fields);

    std::string Name;
    std::shared_ptr<engine::Picture> MenuIcon;
    std::shared_ptr<engine::Template> Content;
};

class PageSetup : public engine::Component {
public:
    static void Describe(engine::Fields<PageSetup>& fields);
    virtual void SetUpPage(std::shared_ptr<ForParentsSettings> settings) { _settings = std::move(settings); }
    /// Leaves the area for another scene meant for grown-ups, behind the gate already passed: the orientation is
    /// restored as when going back, then the scene comes in through the transition.
    void OpenScene(std::string sceneName);

protected:
    std::shared_ptr<ForParentsSettings> _settings;
};

/// The downloads page needs nothing beyond its filler.
class DownloadsController : public PageSetup {
public:
    static void Describe(engine::Fields<DownloadsController>& fields);
};

/// A switch is on while its state button is released; the template's switches start on.
class SettingsController : public PageSetup {
public:
    static void Describe(engine::Fields<SettingsController>& fields);

    void SetUpPage(std::shared_ptr<ForParentsSettings> settings) override;
    /// The taps of the page's controls; each switch has flipped before its handler runs.
    void OnMusicSwitchPressed();
    void OnSFXSwitchPressed();
    void OnThematicTogglePressed();
    void OpenSettings();

    /// Raised with the new state; nothing in the app listens.
    static engine::Event<bool>& OnMusicTogglePressed();
    static engine::Event<bool>& OnSFXTogglePressed();
    static std::function<void()>& OnThematicToggleSwitchedAction();

    /// Sets every way an effect is played to full or to silence.
    static void ApplySfxVolume(float volume);

private:
    static void Flip(engine::Ref<UIKit::StateButton>& button);

    engine::Ref<engine::Object> _musicLabel;
    engine::Ref<UIKit::StateButton> _musicSwitcher;
    engine::Ref<engine::Object> _sfxLabel;
    engine::Ref<UIKit::StateButton> _sfxSwitcher;
    engine::Ref<engine::Object> _orientationLabel;
    engine::Ref<engine::Object> _orientationButtons;
    engine::Ref<engine::Object> _thematicModeLabel;
    engine::Ref<UIKit::StateButton> _thematicModeToggle;
};

/// Two buttons of which one is pressed: the scene's upright or sideways orientation. The choice is not stored.
class OrientationToggleBehaviour : public engine::Component {
public:
    static void Describe(engine::Fields<OrientationToggleBehaviour>& fields);
    void Toggle(engine::Ref<UIKit::StateButton> button);

private:
    void OnStart() override;

    engine::Ref<UIKit::StateButton> _buttonVertical;
    engine::Ref<UIKit::StateButton> _buttonHorizontal;
    std::shared_ptr<OrvelUtils::OVToolkitUtilities::AppUtils::Events::GameEvent> _orientationEvent;
};

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
