// A clip by name.
#pragma once

#include "engine/audio/Clip.h"

namespace CoreUtils::CustomAudioClipExtension {

class AudioClipExtension {
public:
    /// `clip` becomes the clip of that name, or null for an unknown name; it is returned as well.
    static std::shared_ptr<engine::Clip> LoadAsyncResourceAssets(std::shared_ptr<engine::Clip>& clip,
                                                                 const std::string& name) {
        return clip = engine::Clip::Load(name);
    }
};

}  // namespace CoreUtils::CustomAudioClipExtension
