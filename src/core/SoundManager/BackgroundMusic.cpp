/*
 * Switches between a menu melody and a game melody that share one global state, so the static
 * methods work from any scene. The menu melody is paused while the game melody plays and can
 * resume later, whereas the game melody is stopped when the menu returns.
 */
#include "core/SoundManager/BackgroundMusic.h"

#include "core/SoundManager/AudioManager.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

// The controller's codes start at 1, so this one matches no clip and can be stopped or paused
// without effect.
constexpr int kNoCode = -1111;

struct State {
    std::shared_ptr<AudioController> controller;
    int gameBgMusicID = kNoCode;
    int menuBgMusicID = kNoCode;
    ClipPtr menuMelody;
    ClipPtr gameMelody;
    engine::Event<bool> switched;
};

engine::Global<State> state;

}  // namespace

ENGINE_COMPONENT(BackgroundMusic, "BackgroundMusic");

void BackgroundMusic::OnStart() {
    // The first controller found is kept. If no manager has been created yet this stays null, and
    // the next component to start tries again.
    if (!state->controller) state->controller = AudioManager::audioController();
}

engine::Event<bool>& BackgroundMusic::SoundEndableSwitched() {
    return state->switched;
}

void BackgroundMusic::MuteBackgroundMusic(bool mute) {
    if (!state->controller) return;
    state->controller->SetMusicEnabled(!mute);
    // Raised after the switch is set, so a handler that asks for the state sees the new one; it is
    // raised even if nothing changed.
    state->switched.Raise(!mute);
}

bool BackgroundMusic::IsBackgroundMusicMuted() {
    return state->controller && !state->controller->IsMusicEnabled();
}

void BackgroundMusic::SetVolume(float value) {
    if (state->controller) state->controller->SetMusicVolume(value);
}

void BackgroundMusic::SoundVolume(float value) {
    if (state->controller) state->controller->SetSoundVolume(value);
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(const ClipPtr& music) {
    if (!music || !state->controller) return;
    IMusicPlayer& player = *state->controller;
    player.StopPlayingMusicClip(state->gameBgMusicID);
    // Compares the clip pointers, not the sounds: the same melody in another Clip object counts as
    // new and starts from the beginning.
    if (music == state->menuMelody) return player.ResumeClipIfInPause(state->menuBgMusicID);

    // The old melody loops, so it must be stopped before its code is overwritten; after that
    // nothing here could reach it.
    player.StopPlayingMusicClip(state->menuBgMusicID);
    state->menuMelody = music;
    state->menuBgMusicID = player.PlayMusicClip(music);
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(const std::string& pathToMenuMelodyFromResources) {
    PlayMainMenuBackgroundMusic(engine::Clip::Load(pathToMenuMelodyFromResources));
}

void BackgroundMusic::PlayGameBackgroundMusic(const ClipPtr& g_melody) {
    // A null clip falls back on the melody remembered last, and does nothing if there is none.
    if (g_melody) state->gameMelody = g_melody;
    if (!state->gameMelody || !state->controller) return;
    IMusicPlayer& player = *state->controller;
    // Comes before the check below, so the menu melody falls silent even when the game melody is
    // already playing.
    player.PausePlayingClip(state->menuBgMusicID);
    if (player.IsMusicClipCodePlaying(state->gameBgMusicID)) return;

    player.StopPlayingMusicClip(state->gameBgMusicID);  // a paused source would never be collected
    state->gameBgMusicID = player.PlayMusicClip(state->gameMelody);
}

void BackgroundMusic::PlayGameBackgroundMusic(const std::string& pathToGameMelodyFromResources) {
    PlayGameBackgroundMusic(engine::Clip::Load(pathToGameMelodyFromResources));
}

void BackgroundMusic::PauseAllBackgroundMusics() {
    if (!state->controller) return;
    // Both codes are kept, so a later call for the same menu clip can resume it.
    state->controller->PausePlayingClip(state->menuBgMusicID);
    state->controller->PausePlayingClip(state->gameBgMusicID);
}

}  // namespace CoreUtils::SoundManager::Audio
