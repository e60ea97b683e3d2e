/*
 * Turns the name of the active scene into a track number and plays that track in a loop. One
 * controller, kept in `instance`, survives scene changes and listens both to them and to the music
 * switch. Playing a track stores its id, which the calls for muting and stopping then act on.
 */
#include "gameplay/Common/BackgroundMusicController.h"

#include <charconv>

#include "core/SoundManager/BackgroundMusic.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Quillo {
namespace {

using CoreUtils::SoundManager::Audio::BackgroundMusic;
using engine::Sounds;

constexpr size_t kMenuTrack = 0;
constexpr float kFadeSeconds = 1;
constexpr float kMutedVolume = 0.001f;

engine::Ref<BackgroundMusicController> instance;

// "MainMenu" gives 0, "Game3" gives 3. "Game" alone, "Game3b" or a number too large for `size_t`
// gives nothing, since the whole remainder has to parse as a number.
std::optional<size_t> TrackOf(std::string scene) {
    constexpr std::string_view kGame = "Game";
    if (scene == "MainMenu") return kMenuTrack;
    if (scene.find(kGame) == std::string::npos) return std::nullopt;
    for (size_t at; (at = scene.find(kGame)) != std::string::npos;) scene.erase(at, kGame.size());

    size_t number = 0;
    const char* end = scene.data() + scene.size();
    const auto [stop, error] = std::from_chars(scene.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(BackgroundMusicController, "BackgroundMusicController");

void BackgroundMusicController::Describe(engine::Fields<BackgroundMusicController>& fields) {
    fields.Add("_volumeLevel", &BackgroundMusicController::_volumeLevel);
    fields.Add("_audioKeys", &BackgroundMusicController::_audioKeys);
    fields.Add("_audiosDirectory", &BackgroundMusicController::_audiosDirectory);
    fields.Action("StopBackgroundMusic", &BackgroundMusicController::StopBackgroundMusic);
}

BackgroundMusicController& BackgroundMusicController::Instance() {
    if (!instance) {
        // `instance` is filled by the new object's `OnCreate`, which has to have run by the time
        // it is read below.
        if (const auto original = engine::Template::Load("templates/[BackgroundMusicController]")) original->Create();
    }
    return *instance;
}

void BackgroundMusicController::OnCreate() {
    if (instance) {
        // A second copy leaves before it subscribes, so one scene change does not start the music
        // twice.
        SetEnabled(false);
        object().Destroy();
        return;
    }
    instance = this;
    object().KeepAcrossScenes();
    engine::World::Get().ActiveSceneChanged.Subscribe(this, [this](const auto& scene) { SetBackgroundMusic(scene); });
}

void BackgroundMusicController::OnStart() {
    BackgroundMusic::SoundEndableSwitched().Subscribe(this, [this](bool on) { MuteBackgroundMusic(on); });
}

void BackgroundMusicController::SetBackgroundMusic(const std::string& scene) {
    const auto track = TrackOf(scene);
    // Entering the same game again does restart its track; just the menu's is exempt.
    if (!track || *track >= _audioKeys.size() || (track == kMenuTrack && _currentMusicID == kMenuTrack)) return;
    auto clip = engine::Clip::Load(_audiosDirectory + _audioKeys[*track]);
    if (!clip) return engine::LogWarning("No background music for the scene " + scene);

    // Set only once the clip has loaded, so after a failure the old track and its index still
    // belong together.
    _currentMusicID = track;
    PlayBackgroundMusic(std::move(clip));
    // A new track starts at full `_volumeLevel`, so the switch is applied afterwards, when
    // `_backgroundMusicID` already names the new track.
    MuteBackgroundMusic(!BackgroundMusic::IsBackgroundMusicMuted());
}

void BackgroundMusicController::PlayBackgroundMusic(std::shared_ptr<engine::Clip> audioClip) {
    _backgroundMusicID = Sounds::Get().PlayMusic(
        std::move(audioClip),
        {.volume = _volumeLevel, .loop = true, .persistent = true, .fadeIn = kFadeSeconds, .fadeOut = kFadeSeconds});
}

void BackgroundMusicController::MuteBackgroundMusic(bool isEnabled) {
    const float fade = isEnabled ? kFadeSeconds : 0;
    Sounds::Get().SetFades(_backgroundMusicID, fade, fade);
    // Switching off turns the track down to 0.001 but does not stop it, so switching on needs no
    // new start.
    Sounds::Get().SetVolume(_backgroundMusicID, isEnabled ? _volumeLevel : kMutedVolume);
}

void BackgroundMusicController::StopBackgroundMusic() {
    Sounds::Get().Stop(_backgroundMusicID);
}

}  // namespace Quillo
