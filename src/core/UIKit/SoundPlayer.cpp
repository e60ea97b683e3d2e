/*
 * Plays one click sound at a time and reports back after a fixed wait, not by asking the audio
 * whether the clip has ended.
 */
#include "core/UIKit/SoundPlayer.h"

#include "engine/audio/Sounds.h"
#include "engine/ui/Button.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {
namespace {

constexpr float kClickSeconds = 0.4f;

}  // namespace

ENGINE_COMPONENT(SoundPlayer, "SoundPlayer");

void SoundPlayer::Describe(engine::Fields<SoundPlayer>& fields) {
    fields.Add("_uiSounds", &SoundPlayer::_uiSounds);
    // The cast picks the overload without parameters, as the bare name would be ambiguous.
    fields.Action("PlayClickSound", static_cast<void (SoundPlayer::*)()>(&SoundPlayer::PlayClickSound));
}

void SoundPlayer::OnStart() {
    if (auto* button = object().Get<engine::Button>()) button->Clicked.Subscribe(this, [this] { PlayClickSound(); });
}

void SoundPlayer::PlayClickSound(std::function<void()> onFinishCallback) {
    if (_clickCallback) return;
    _clickCallback = std::move(onFinishCallback);
    // A press while the last click still counts as playing adds no second sound, but its callback
    // is kept and its own wait begins.
    if (!std::exchange(_isPlaying, true) && _uiSounds) engine::Sounds::Get().PlayUiSound(_uiSounds->SoundClick);
    // Runs on when the click hides this object, which would otherwise stay mute ever after.
    Launch(FinishClick());
}

engine::Routine SoundPlayer::FinishClick() {
    co_await engine::Seconds(kClickSeconds);
    _isPlaying = false;
    // Cleared only after the call, so a PlayClickSound made from inside the callback is ignored.
    if (_clickCallback) engine::Guarded(this, _clickCallback);
    _clickCallback = nullptr;
}

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
