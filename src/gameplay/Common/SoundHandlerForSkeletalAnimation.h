// Plays a random clip when a skeleton fires a named event, chosen by the animation and the event's text.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace Quillo {

class SoundHandlerForSkeletalAnimation : public engine::Component {
public:
    struct AnimationSound {
        static void Describe(engine::Fields<AnimationSound>& fields);

        int n() const { return static_cast<int>(audioClips.size()); }
        std::shared_ptr<engine::Clip> GetClip() const;

        std::string animationName;
        bool useEventParameter = false;
        std::string parameter;
        std::vector<std::shared_ptr<engine::Clip>> audioClips;
    };

    static void Describe(engine::Fields<SoundHandlerForSkeletalAnimation>& fields);

    /// On the component's own source.
    void Play(std::shared_ptr<engine::Clip> audioClip) { audioSource->PlayClip(std::move(audioClip)); }

private:
    void Check() const override;
    void OnStart() override;
    void HandleEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& event) const;

    engine::Ref<engine::SkeletonPlayer> skeletalAnimation;
    std::string eventName;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<AnimationSound> Sounds;  // only the first that matches plays
};

}  // namespace Quillo
