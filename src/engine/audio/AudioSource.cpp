/*
 * Carries a component's settings into a voice of the mixer and keeps only the voice's id. Starting
 * a clip builds a voice and hands it over; after that each late frame finds the voice by id and
 * copies the settings again, so a changed field is heard without a restart. The mixer drops a
 * voice once it has ended, so it is looked up anew at each use and may be null.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {

ENGINE_COMPONENT(AudioSource, "AudioSource");
ENGINE_COMPONENT(AudioListener, "AudioListener");

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip);
    fields.Add("bus", &AudioSource::bus);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("pitch", &AudioSource::pitch);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("playOnEnable", &AudioSource::playOnEnable);
    fields.Add("positioned", &AudioSource::positioned);
    fields.Add("minDistance", &AudioSource::minDistance);
    fields.Add("maxDistance", &AudioSource::maxDistance);
    fields.Action("Play", &AudioSource::Play);
    fields.Action("PlayClip", &AudioSource::PlayClip);
    fields.Action("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Comes before the checks, so a source that may not start a new voice still ends its old one.
    Stop();
    if (!enabled() || !object().active()) return;
    Voice voice{.clip = clip};
    Configure(voice);
    voiceId = Mixer::Get().Play(std::move(voice));
}

void AudioSource::PlayClip(std::shared_ptr<Clip> value) {
    clip = std::move(value);
    Play();
}

void AudioSource::Stop() {
    // The id may stay behind: the mixer counts ids upwards, so a stale one finds nothing.
    Mixer::Get().Stop(voiceId);
}

void AudioSource::Pause() {
    if (Voice* voice = Mixer::Get().Find(voiceId)) voice->paused = true;
}

void AudioSource::Resume() {
    if (Voice* voice = Mixer::Get().Find(voiceId)) voice->paused = false;
}

bool AudioSource::playing() const {
    const Voice* voice = Mixer::Get().Find(voiceId);
    return voice && !voice->paused;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateFrame(float) {
    if (Voice* voice = Mixer::Get().Find(voiceId)) Configure(*voice);
}

// Leaves `paused` and `playhead` alone; otherwise the call in each late frame would resume or
// restart the voice.
void AudioSource::Configure(Voice& voice) const {
    voice.bus = bus;
    voice.volume = volume;
    voice.pitch = pitch;
    voice.loop = loop;
    voice.position = positioned ? std::optional(object().position()) : std::nullopt;
    voice.minDistance = minDistance;
    voice.maxDistance = maxDistance;
}

void AudioListener::OnLateFrame(float) {
    Mixer::Get().listenerPosition = object().position();
}

}  // namespace engine
