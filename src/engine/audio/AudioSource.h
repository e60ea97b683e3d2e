// Plays one clip at a time for its object, and falls silent when it is disabled or destroyed.
#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Object.h"

namespace engine {

class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// From the beginning. Nothing plays without a clip, or while the component is not running.
    void Play();
    void PlayClip(std::shared_ptr<Clip> value);
    void Stop();
    void Pause();
    void Resume();
    /// False while paused.
    bool playing() const;

    std::shared_ptr<Clip> clip;
    Bus bus = Bus::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Heard from where the object is; the distances are those of `Voice`.
    bool positioned = false;
    float minDistance = 1;
    float maxDistance = 500;

private:
    void OnEnable() override;
    void OnLateFrame(float seconds) override;
    void OnDisable() override { Stop(); }
    void Configure(Voice& voice) const;

    int voiceId = 0;
};

/// Hears positioned sounds from where its object is.
class AudioListener : public Component {
private:
    void OnLateFrame(float seconds) override;
};

}  // namespace engine
