/*
 * Turns the stored preferences into the starting state of the settings page's switches, and each
 * tap back into sound, events and preferences. SetUpPage has to run first: it stores the settings
 * that the rest of the page reads, flips the switches whose stored value is off and hides the rows
 * the settings leave out. After that a tap handler reads its switch, applies the new state and
 * stores it where the next SetUpPage looks. The orientation buttons work apart from this, reading
 * their preference once at start and then swapping between themselves.
 */
#include "parents/ForParents/Pages/PageSetup.h"

#include "core/AppUtils/AppPrefs.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "core/SceneTransition/SceneTransition.h"
#include "core/SoundManager/BackgroundMusic.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sounds.h"
#include "engine/device/Config.h"
#include "engine/ui/Text.h"
#include "parents/ThematicPopUp/ThematicMode.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

using engine::Fields;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppStorageKey;
namespace Seasonal = Orvel::core_utils::ThematicPopUp;

ENGINE_COMPONENT(PageSetup, "PageSetup");
ENGINE_COMPONENT(DownloadsController, "DownloadsController");
ENGINE_COMPONENT(SettingsController, "SettingsController");
ENGINE_COMPONENT(OrientationToggleBehaviour, "OrientationToggleBehaviour");

namespace {

// One value per type T for the whole process, so two callers that ask for the same T share it.
template <class T>
T& ProcessWide() {
    static engine::Global<T> value;
    return *value;
}

// Null both for an unset button and for one whose object carries no Switcher.
UIKit::Switcher* SwitcherOf(const engine::Ref<UIKit::StateButton>& button) {
    return button ? button->object().Get<UIKit::Switcher>() : nullptr;
}

// A missing button counts as off, not as on.
bool IsOn(const engine::Ref<UIKit::StateButton>& button) {
    return button && !button->IsPressedState();
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Hides the button's parent, so whatever else sits in that row goes with it.
void ShowRow(const engine::Ref<UIKit::StateButton>& button, bool shown) {
    if (button && button->object().parent()) button->object().parent()->SetActive(shown);
}

}  // namespace

void PageData::Describe(Fields<PageData>& fields) {
    fields.Add("Name", &PageData::Name);
    fields.Add("MenuIcon", &PageData::MenuIcon);
    fields.Add("Content", &PageData::Content).Required();
}

void PageSetup::Describe(Fields<PageSetup>& fields) {
    fields.Action("OpenScene", &PageSetup::OpenScene);
}

// The settings are null until SetUpPage has run; the scene then opens without an orientation
// reset.
void PageSetup::OpenScene(std::string sceneName) {
    if (_settings) _settings->ResetOrientation();
    CoreUtils::SceneTransition::_instance().OpenScene(std::move(sceneName));
}

void DownloadsController::Describe(Fields<DownloadsController>& fields) {
    PageSetup::Describe(fields.As<PageSetup>());
}

void SettingsController::Describe(Fields<SettingsController>& fields) {
    PageSetup::Describe(fields.As<PageSetup>());
    fields.Add("_musicLabel", &SettingsController::_musicLabel);
    fields.Add("_musicSwitcher", &SettingsController::_musicSwitcher);
    fields.Add("_sfxLabel", &SettingsController::_sfxLabel);
    fields.Add("_sfxSwitcher", &SettingsController::_sfxSwitcher);
    fields.Add("_orientationLabel", &SettingsController::_orientationLabel);
    fields.Add("_orientationButtons", &SettingsController::_orientationButtons);
    fields.Add("_thematicModeLabel", &SettingsController::_thematicModeLabel);
    fields.Add("_thematicModeToggle", &SettingsController::_thematicModeToggle);
    fields.Action("OnMusicSwitchPressed", &SettingsController::OnMusicSwitchPressed);
    fields.Action("OnSFXSwitchPressed", &SettingsController::OnSFXSwitchPressed);
    fields.Action("OnThematicTogglePressed", &SettingsController::OnThematicTogglePressed);
    fields.Action("OpenSettings", &SettingsController::OpenSettings);
}

engine::Event<bool>& SettingsController::OnMusicTogglePressed() {
    // A struct local to the function is a type of its own, which gives this event its own
    // ProcessWide slot. With a plain Event<bool> as the type, the music and effects events would
    // be one and the same.
    struct Slot {
        engine::Event<bool> event;
    };
    return ProcessWide<Slot>().event;
}
engine::Event<bool>& SettingsController::OnSFXTogglePressed() {
    struct Slot {
        engine::Event<bool> event;
    };
    return ProcessWide<Slot>().event;
}
std::function<void()>& SettingsController::OnThematicToggleSwitchedAction() {
    return ProcessWide<std::function<void()>>();
}

// Changes the Switcher if there is one and the bare button otherwise, never both, as two changes
// could cancel out.
void SettingsController::Flip(engine::Ref<UIKit::StateButton>& button) {
    if (UIKit::Switcher* switcher = SwitcherOf(button)) {
        switcher->ChangeState();
    } else if (button) {
        button->ChangeState();
    }
}

// Expects non-null settings and a freshly built template. Flip toggles and does not set, so a
// second run on the same page with a stored 0 would turn the switch on again.
void SettingsController::SetUpPage(std::shared_ptr<ForParentsSettings> settings) {
    PageSetup::SetUpPage(settings);
    // A preference never stored reads as 1 and leaves the switch on. Only exactly 0 means off: a
    // stored 0 flips the button to pressed, and IsOn then gives false.
    if (AppPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1) == 0) Flip(_musicSwitcher);
    if (AppPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1) == 0) Flip(_sfxSwitcher);
    if (Seasonal::ThematicMode::GetCachedChoice() != Seasonal::ThematicMode::s_themeEnabled) Flip(_thematicModeToggle);

    Show(_musicLabel, _settings->HasMusicSwitch);
    ShowRow(_musicSwitcher, _settings->HasMusicSwitch);
    Show(_sfxLabel, _settings->HasSFXSwitch);
    ShowRow(_sfxSwitcher, _settings->HasSFXSwitch);
    Show(_orientationLabel, _settings->HasOrientationButtons);
    Show(_orientationButtons, _settings->HasOrientationButtons);

    // The label's text sits on its first child; the check for children comes first because front()
    // on an empty list is undefined.
    if (_thematicModeLabel && !_thematicModeLabel->children().empty()) {
        if (auto* text = _thematicModeLabel->children().front()->Get<engine::Text>()) {
            text->SetText(_settings->GetThematicToggleLabel());
        }
    }
    // Without a season in the settings file there is no theme to switch.
    const bool theme = _settings->HasThematicModeToggle && !engine::Config::Get().season.empty();
    Show(_thematicModeLabel, theme);
    ShowRow(_thematicModeToggle, theme);
}

// Runs after the flip, so the button already shows the new state. Tapping a switch that was on
// leaves it pressed: on is false, the volume 0, the background music muted, the event raised with
// false and 0 stored for the next SetUpPage.
void SettingsController::OnMusicSwitchPressed() {
    const bool on = IsOn(_musicSwitcher);
    const float volume = on ? 1 : 0;
    engine::Sounds::Get().musicVolume = volume;
    CoreUtils::SoundManager::Audio::BackgroundMusic::MuteBackgroundMusic(!on);
    OnMusicTogglePressed().Raise(on);
    AppPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, volume);
}

// Static and free of preferences, so it can be called without a settings page; storing the value
// is left to the caller.
void SettingsController::ApplySfxVolume(float volume) {
    engine::Sounds::Get().soundVolume = volume;
    engine::Sounds::Get().uiSoundVolume = volume;
    // Effects played straight on a source or by the toolkit's audio controller pass only through the mixer.
    engine::Mixer::Get().effectsOn = volume > 0;
}

void SettingsController::OnSFXSwitchPressed() {
    const bool on = IsOn(_sfxSwitcher);
    const float volume = on ? 1 : 0;
    ApplySfxVolume(volume);
    OnSFXTogglePressed().Raise(on);
    AppPrefs::SetFloat(AppSection::Core, AppStorageKey::SfxVolume, volume);
}

// The choice is saved before the action runs, so the action can already read the new one. An empty
// std::function throws when called, hence the test.
void SettingsController::OnThematicTogglePressed() {
    Seasonal::ThematicMode::SaveChoice(IsOn(_thematicModeToggle));
    if (const auto& action = OnThematicToggleSwitchedAction()) action();
}

void SettingsController::OpenSettings() {
    ::OVToolkitUtilities::NativeBindings::MyNativeBindings::OpenNotificationIntent();
}

void OrientationToggleBehaviour::Describe(Fields<OrientationToggleBehaviour>& fields) {
    // Both buttons are required because OnStart and Toggle use them without a null check; the
    // event may be left unset.
    fields.Add("_buttonVertical", &OrientationToggleBehaviour::_buttonVertical).Required();
    fields.Add("_buttonHorizontal", &OrientationToggleBehaviour::_buttonHorizontal).Required();
    fields.Add("_orientationEvent", &OrientationToggleBehaviour::_orientationEvent);
}

void OrientationToggleBehaviour::OnStart() {
    // Any stored value other than "horizontal" selects the vertical button. Both buttons are
    // expected to start released, so this single change leaves exactly one pressed.
    const std::string stored = AppPrefs::GetString(AppSection::Core, AppStorageKey::Orientation, "horizontal");
    (stored == "horizontal" ? _buttonHorizontal : _buttonVertical)->ChangeState();
    // The lambda holds its own copy of the reference, since the list being looped over is gone
    // once the loop ends.
    for (const engine::Ref<UIKit::StateButton>& button : {_buttonVertical, _buttonHorizontal}) {
        button->Clicked.Subscribe(this, [this, button] { Toggle(button); });
    }
}

void OrientationToggleBehaviour::Toggle(engine::Ref<UIKit::StateButton> button) {
    // Tapping the pressed button does nothing, so the event is invoked only for a real change.
    if (!button || button->IsPressedState()) return;
    // Changing both keeps exactly one pressed: with vertical pressed and horizontal tapped,
    // vertical is released and horizontal pressed.
    _buttonVertical->ChangeState();
    _buttonHorizontal->ChangeState();
    if (_orientationEvent) _orientationEvent->Invoke();
}

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
