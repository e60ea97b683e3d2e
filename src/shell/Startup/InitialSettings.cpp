/*
 * Brings the app up from its first scene. Creation adds the audio manager and sets the language;
 * the start then launches the intro, makes the long-lived services and ends with the derived
 * class's own step. The end of the animation is the turning point: stored volumes are applied if
 * asked for, and the next scene loads through a transition, or plainly after an awaited version
 * check. On the way, events in the skeleton play clips from the scene's list.
 */
#include "shell/Startup/InitialSettings.h"

#include "parents/UpdateApp/UpdateAppScope.h"

#include <charconv>

#include "core/AppUtils/AppPrefs.h"
#include "core/SceneTransition/SceneTransition.h"
#include "core/ScreenUtils/MultiTouchManager.h"
#include "core/SoundManager/AudioManager.h"
#include "core/SoundManager/BackgroundMusic.h"
#include "engine/audio/Mixer.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "parents/MoreApps/ShelfData.h"
#include "shell/Notification/NotificationController.h"
#include "shell/RateUs/RateUs.h"

namespace CoreUtils {

namespace {

using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppStorageKey;
using SoundManager::Audio::AudioManager;
using SoundManager::Audio::BackgroundMusic;

constexpr const char* kTransitionObject = "[Scene Transition Controller]";
constexpr const char* kShelfObject = "[Shelf Data Controller]";
constexpr const char* kNotificationObject = "[Notification Controller]";
constexpr const char* kMusicObject = "[Background Music Controller]";
constexpr const char* kReviewObject = "[Rate Us Controller]";

// Lets the creators below skip a service that is already there when the first scene runs again.
bool Exists(const std::string& name) {
    return engine::World::Get().Find(name) != nullptr;
}

// Cuts at the last dot only: "door.open.wav" gives "door.open", and a name without a dot comes
// back whole.
std::string WithoutExtension(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

/// The last part of a clip's name, as its file would be called.
std::string FileNameOf(const engine::Clip& clip) {
    // "intro/sounds/bg" gives "bg"; a name without a slash is used as it is.
    const size_t slash = clip.name.rfind('/');
    return slash == std::string::npos ? clip.name : clip.name.substr(slash + 1);
}

// Accepts blanks around the number and a leading plus, which from_chars itself would refuse. So "
// +3 " gives 3, while "3x", an empty text and a number too large for int give nothing.
std::optional<int> ParseWhole(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// "days.hours.minutes.seconds" into `timer`. Anything but four parts keeps the timer silently; a part that is not
/// a whole number keeps it with a line in the log.
void ParseInterval(const std::string& text, const char* fieldName, NotificationController::TimerStruct& timer) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 4) return;
    // All four values are gathered before the timer is touched, so a bad last part cannot leave it
    // half changed. Ranges are not checked: 30 hours is stored as 30.
    int values[4];
    for (size_t index = 0; index < 4; ++index) {
        const auto value = ParseWhole(parts[index]);
        if (!value) return engine::Log(std::string("not correct entry ") + fieldName);
        values[index] = *value;
    }
    timer.days = values[0];
    timer.hours = values[1];
    timer.minutus = values[2];
    timer.seconds = values[3];
}

}  // namespace

void InitialSettings::Describe(engine::Fields<InitialSettings>& fields) {
    fields.Add("_multitouchInitialState", &InitialSettings::_multitouchInitialState);
    fields.Add("audioFiles", &InitialSettings::audioFiles);
    fields.Add("orientation", &InitialSettings::orientation);
    fields.Add("skeletalDataAsset", &InitialSettings::skeletalDataAsset).Required();
    fields.Add("animationName", &InitialSettings::animationName);
    fields.Add("_introMainAudio", &InitialSettings::_introMainAudio);
    fields.Add("sceneToLoad", &InitialSettings::sceneToLoad);
    fields.Add("firstNotificationInterval", &InitialSettings::firstNotificationInterval);
    fields.Add("repeatNotificationInterval", &InitialSettings::repeatNotificationInterval);
    fields.Add("appTitleTranslationKey", &InitialSettings::appTitleTranslationKey);
    fields.Add("_restoreSoundVolume", &InitialSettings::_restoreSoundVolume);
    fields.Add("_forceUpdateEnabled", &InitialSettings::_forceUpdateEnabled);
}

// Handed out by reference so that the app can assign its own check. While it is empty, it tests as
// false in LoadNewScene and HasVersionCheck.
std::function<engine::Task<>()>& InitialSettings::versionCheck() {
    static engine::Global<std::function<engine::Task<>()>> check;
    return *check;
}

void InitialSettings::Check() const {
    skeletalDataAsset->RequireAnimation(animationName);
}

// The manager is added here because OnStart fetches the audio controller from it.
void InitialSettings::OnCreate() {
    DisablingAnalytics();
    object().Add<AudioManager>();
    ExceptionInLanguages();
}

// The order matters: the audio controller is fetched before SetAnimation, whose overrides may play
// through it, and StartGame comes last, when the calls that make the services have been made.
void InitialSettings::OnStart() {
    EnableMultiTouches(_multitouchInitialState);
    SetFPS(kFramesPerSecond);
    audioController = AudioManager::audioController();
    Start(SetAnimation());
    SetAppOrientation();
    CreateSceneTransition();
    CreateShelfData();
    CreateLocalNotification();
    CreateBackgroundMusic();
    CreateRateUpController();
    StartGame();
}

void InitialSettings::DisablingAnalytics() {
    // The engine gathers no usage statistics and reports nothing about the device, so there is nothing to switch off.
}

void InitialSettings::ExceptionInLanguages() {
    auto& localization = engine::Localization::Get();
    const engine::Culture culture = engine::Device::Get().CurrentCulture();
    const std::string device = localization.DeviceLanguage();
    engine::Log("Device culture: " + culture.ThreeLetterIsoName());
    engine::Log("Device language: " + device);
    // An unknown device language leaves the current setting alone.
    if (device == engine::Localization::kUnknown) return;
    localization.SetLanguage(device == "SerboCroatian" ? "Croatian" : device);
    // Comes second so that it replaces the language just set: a device whose culture is "fil" ends
    // up with Tagalog whatever language it reported.
    if (culture.ThreeLetterIsoName() == "fil") localization.SetLanguage("Tagalog");
}

// Landscape allows both sideways positions and forbids upside-down; portrait does the reverse. The
// upright position is not touched here.
void InitialSettings::SetAppOrientation() {
    auto& allowed = engine::Screen::Get().allowed;
    const bool landscape = orientation == Orientation::Landscape;
    allowed.landscapeLeft = landscape;
    allowed.landscapeRight = landscape;
    allowed.portraitUpsideDown = !landscape;
}

void InitialSettings::EnableMultiTouches(bool state) {
    MultiTouch::MultiTouchManager::EnableMultiTouches(state);
}

void InitialSettings::SetFPS(int framesPerSecond) {
    // Play always steps 60 times a second, whatever the display does.
    if (framesPerSecond != kFramesPerSecond) engine::LogWarning("The frame rate is fixed at 60 a second");
}

void InitialSettings::SetupSoundManager() {
    audioController = AudioManager::audioController();
}

void InitialSettings::CreateSceneTransition() {
    if (!Exists(kTransitionObject)) SceneTransition::_instance();
}

void InitialSettings::CreateShelfData() {
    if (!Exists(kShelfObject)) engine::Object::Create(kShelfObject).Add<Orvel::MoreApps::ShelfData>();
}

// An existing controller keeps the title key and timers it was first given. On a new one, an
// interval that cannot be parsed leaves the controller's own timer values in place.
void InitialSettings::CreateLocalNotification() {
    if (Exists(kNotificationObject)) return;
    auto& controller = engine::Object::Create(kNotificationObject).Add<NotificationController>();
    controller.appTitleTranslationKey = appTitleTranslationKey;
    ParseInterval(firstNotificationInterval, "firstNotificationInterval", controller.firstNotificationTimer);
    ParseInterval(repeatNotificationInterval, "repeatNotificationInterval", controller.repeatNotificationTimer);
}

void InitialSettings::CreateBackgroundMusic() {
    if (!Exists(kMusicObject)) engine::Object::Create(kMusicObject).Add<BackgroundMusic>();
}

void InitialSettings::CreateRateUpController() {
    // Made without a look for an existing one: RateUs::OnStart itself lets only the first become
    // the service.
    engine::Object::Create(kReviewObject).Add<RateUs>();
}

// Shared with starts that replace SetAnimation. The events are subscribed before the caller plays
// anything, so a sound event at the very beginning is not missed.
engine::Skeleton& InitialSettings::MakeIntroSkeleton() {
    auto& shown = engine::Object::Create("");
    shown.SetPosition({0, 0, 0});
    auto& player = shown.Add<engine::Skeleton>();
    player.SetData(skeletalDataAsset);
    player.Fired().Subscribe(this, [this](const auto& entry, const auto& event) { OnUserDefinedEvent(entry, event); });
    return player;
}

engine::Routine InitialSettings::SetAnimation() {
    // Must be set before PlaySkeleton, which subscribes through it.
    skeleton = &MakeIntroSkeleton();
    skeleton->Play(1, animationName, false);
    PlaySkeleton();
    // The wait also makes this function a coroutine, which its return type calls for.
    co_await engine::NextFrame();
}

void InitialSettings::PlaySkeleton() {
    skeleton->Completed().Subscribe(this, [this](const engine::TrackEntry& entry) {
        // Other animations may complete on the same skeleton; only the configured one ends the
        // intro.
        if (entry.name() == animationName) OnEndSkeleton(entry);
    });
    if (auto bg = FindClip("bg")) engine::Sounds::Get().PlaySound(std::move(bg));
    if (_introMainAudio) engine::Sounds::Get().PlayMusic(_introMainAudio, kIntroMusic);
}

// The event's text names the clip's file. "pop.wav" loses its extension and then matches a listed
// clip such as "sounds/pop"; events with other names are ignored.
void InitialSettings::OnUserDefinedEvent(const engine::TrackEntry&, const engine::AnimationEvent& event) {
    if (event.name == "sound") PlayIntroSkeletonSound(event.text);
}

void InitialSettings::PlayIntroSkeletonSound(const std::string& clipFileName) {
    // A name that matches no clip is passed over in silence, and the intro goes on.
    if (auto clip = FindClip(WithoutExtension(clipFileName)))
        engine::Sounds::Get().PlayMusic(std::move(clip), kIntroMusic);
}

// Only searches and plays nothing. Null entries are skipped, the comparison is exact, and of
// "a/bg" and "b/bg" the one listed first wins.
std::shared_ptr<engine::Clip> InitialSettings::PlayFromList(const std::string& fileName,
                                                            const std::vector<std::shared_ptr<engine::Clip>>& clips) {
    for (const auto& clip : clips) {
        if (clip && FileNameOf(*clip) == fileName) return clip;
    }
    return nullptr;
}

void InitialSettings::OnEndSkeleton(const engine::TrackEntry&) {
    // A second completion would otherwise load the next scene again.
    if (hasEnded) return;
    hasEnded = true;
    // Done before either way out, so that the next scene starts with the stored volumes.
    if (_restoreSoundVolume) {
        RestoreMusicVolume();
        RestoreSfxVolume();
    }
    // The check is waited for only where there is one to make: with no version server, the usual change.
    if (_forceUpdateEnabled && HasVersionCheck()) {
        Launch(LoadNewScene());
        return;
    }
    Start(SceneTransition::_instance().LoadSceneAsyncWithTransition(sceneToLoad, kTransitionSeconds));
}

void InitialSettings::RestoreSoundsVolume() {
    RestoreMusicVolume();
    RestoreSfxVolume();
}

// With nothing stored the volume is full. A value within 0.00001 of zero counts as silent, so
// 0.000001 mutes the background music and 0.01 does not; the call is made in both cases, so it
// also lifts an earlier mute.
void InitialSettings::RestoreMusicVolume() {
    const float volume = AppPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1);
    engine::Sounds::Get().musicVolume = volume;
    constexpr float kSilent = 1e-5f;
    BackgroundMusic::MuteBackgroundMusic(std::abs(volume) < kSilent);
}

// One stored setting drives both ordinary and interface sounds, again full when nothing is stored.
// Unlike the music, there is no tolerance here: only a volume above exactly zero keeps the mixer's
// effects on.
void InitialSettings::RestoreSfxVolume() {
    const float volume = AppPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1);
    engine::Sounds::Get().soundVolume = volume;
    engine::Sounds::Get().uiSoundVolume = volume;
    // Effects that play straight on a source pass only through the mixer, so they are silenced there too.
    engine::Mixer::Get().effectsOn = volume > 0;
}

engine::Routine InitialSettings::LoadNewScene() {
    // A check that fails in any way lets the next scene load: only a required update holds the child back, and that
    // one never ends while the app runs.
    try {
        // The app's hook comes before the scene's service, and only one of them is awaited. With
        // neither, the scene loads at once.
        if (const auto& check = versionCheck()) {
            co_await check();
        } else if (Orvel::UpdateApp::Service::UpdateAppService* service = UpdateService()) {
            co_await service->ValidateAppVersionAsync({});
        }
    } catch (const engine::Cancelled&) {
        co_return;
    } catch (const std::exception& error) {
        // Only logged, after which control falls through to the load below.
        engine::LogError(std::string("The version check failed: ") + error.what());
    }
    // A plain load: no overlay, no sound, no fade.
    engine::World::Get().LoadScene(sceneToLoad);
}

Orvel::UpdateApp::Service::UpdateAppService* InitialSettings::UpdateService() {
    // Looked for, not asked of the scope: asking would make an empty one where the scene has none.
    for (auto* scope : engine::World::Get().FindAll<Orvel::UpdateApp::UpdateAppScope>()) {
        if (auto* service = scope->UpdateAppService()) return service;
    }
    return nullptr;
}

// Decides in OnEndSkeleton whether LoadNewScene is used at all. A hook is enough by itself; a
// scope needs a service, settings and an address that is not empty, and the settings are tested
// before they are read.
bool InitialSettings::HasVersionCheck() {
    if (versionCheck()) return true;
    for (auto* scope : engine::World::Get().FindAll<Orvel::UpdateApp::UpdateAppScope>()) {
        if (scope->UpdateAppService() && scope->Settings() && !scope->Settings()->URL().empty()) return true;
    }
    return false;
}

}  // namespace CoreUtils
