// The settings asset of the clips that several screens share.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/SettingsAsset.h"

namespace CoreUtils {

// A new clip needs both a member and a line in Describe. The string there is the name the asset
// knows the field by, so it has to stay the same when a member is renamed.
struct CommonAudioClips : engine::SettingsAsset<CommonAudioClips> {
    static void Describe(engine::Fields<CommonAudioClips>& fields) {
        fields.Add("clickClip", &CommonAudioClips::clickClip);
        fields.Add("parentalGateNumberClickClip", &CommonAudioClips::parentalGateNumberClickClip);
        fields.Add("parentalGateRightClip", &CommonAudioClips::parentalGateRightClip);
        fields.Add("parentalGateWrongClip", &CommonAudioClips::parentalGateWrongClip);
        fields.Add("getClip", &CommonAudioClips::getClip);
    }

    // The same pointer type as the audio interfaces' ClipPtr, so a clip goes straight to a play
    // method; null until it is filled.
    std::shared_ptr<engine::Clip> clickClip;
    std::shared_ptr<engine::Clip> parentalGateNumberClickClip;
    std::shared_ptr<engine::Clip> parentalGateRightClip;
    std::shared_ptr<engine::Clip> parentalGateWrongClip;
    std::shared_ptr<engine::Clip> getClip;
};

}  // namespace CoreUtils
