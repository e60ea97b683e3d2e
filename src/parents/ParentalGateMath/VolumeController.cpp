/*
 * Picks a music volume in each late frame, 0.3 while the gate is shown and 1 otherwise, and passes
 * on only a change.
 */
#include "parents/ParentalGateMath/VolumeController.h"

#include "core/SoundManager/BackgroundMusic.h"
#include "engine/audio/Sounds.h"
#include "parents/ParentalGateMath/ParentalGateMath.h"

namespace Orvel::SharedUi {

using CoreUtils::SoundManager::Audio::BackgroundMusic;

ENGINE_COMPONENT(VolumeController, "VolumeController");

void VolumeController::OnLateFrame(float) {
    // Leaves `applied` alone while muted, so a change made meanwhile is set in the first unmuted
    // frame.
    if (BackgroundMusic::IsBackgroundMusicMuted()) return;
    const float volume = ParentalGateMathUtils::ParentalGateMath::IsShown() ? kDuckedVolume : 1;
    if (applied == volume) return;
    applied = volume;
    // The controller's channel, and the scenes' tunes, which play beside it.
    BackgroundMusic::SetVolume(volume);
    engine::Sounds::Get().musicDucking = volume;
}

}  // namespace Orvel::SharedUi
