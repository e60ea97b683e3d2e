/*
 * Moves the playheads of the voices by the frame's time and, if there is an output, passes the
 * voices on to it. A step takes in a device that has finished opening, sounds the voices, advances
 * them and then drops those that have ended. As the playheads are kept here, clips also end on
 * time in silence.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <future>
#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr size_t kMostStartsKept = 1000;

}  // namespace

// The future comes from `std::async`, so destroying it waits until the opening thread is done.
struct Mixer::Opening {
    std::future<std::unique_ptr<AudioOutput>> output;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
    if (opening || output) return;
    opening = std::make_unique<Opening>(std::async(std::launch::async, &AudioOutput::OpenDevice));
}

void Mixer::OpenLoopback() {
    opening.reset();
    output.reset();
    output = AudioOutput::OpenLoopback();
    if (!output) throw std::runtime_error("the loopback sound device did not open");
}

int Mixer::Play(Voice voice) {
    if (!voice.clip) return 0;
    // At the limit the oldest name makes room for the new one.
    if (started.size() == kMostStartsKept) started.erase(started.begin());
    started.push_back(voice.clip->name);
    // Counting up before use leaves 0 free for "no voice", and the map's order by id is also the
    // order of starting.
    voices[++lastId] = std::move(voice);
    return lastId;
}

void Mixer::Stop(int id) {
    // A voice that has already ended is no longer in the map, so its stream is not cut while it
    // rings out.
    if (voices.erase(id) > 0 && output) output->Cut(id);
}

Voice* Mixer::Find(int id) {
    const auto found = voices.find(id);
    return found == voices.end() ? nullptr : &found->second;
}

void Mixer::Step(float seconds) {
    // A wait of zero seconds only asks whether the device is ready and does not hold up the frame.
    if (opening && opening->output.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        output = std::exchange(opening, nullptr)->output.get();
        if (!output) LogWarning("No sound device: playing in silence");
        // The suspension may have come while the device was opening, when there was no output to
        // tell.
        if (output && suspended) output->SetSuspended(true);
    }
    if (output) Sound(seconds);
    if (suspended) return;

    for (auto& [id, voice] : voices) {
        if (!voice.paused) voice.playhead += seconds * voice.pitch;
        // At 2.03 s a looping clip of 2 s goes on from 0.03 s. One of zero length is not wrapped,
        // as `fmod` by zero gives no number.
        if (voice.loop && voice.clip->seconds > 0) voice.playhead = std::fmod(voice.playhead, voice.clip->seconds);
    }
    // The output runs a little behind, so an ended voice is left to ring out there.
    std::erase_if(voices, [](const auto& entry) { return entry.second.playhead >= entry.second.clip->seconds; });
}

void Mixer::Sound(float seconds) {
    if (!suspended) {
        for (const auto& [id, voice] : voices) {
            // Muted effects are followed at gain 0 rather than left out, so they can come back in
            // mid-clip.
            output->Follow(id, voice, voice.bus == Bus::Effects && !effectsOn ? 0 : voice.volume);
        }
    }
    output->Step(seconds, listenerPosition);
}

void Mixer::SetSuspended(bool value) {
    suspended = value;
    if (output) output->SetSuspended(value);
}

std::vector<std::string> Mixer::TakeStarted() {
    return std::exchange(started, {});
}

std::vector<std::string> Mixer::Playing() const {
    std::vector<std::string> names;
    for (const auto& [id, voice] : voices) {
        if (!voice.paused) names.push_back(voice.clip->name);
    }
    return names;
}

std::vector<float> Mixer::TakeMix() {
    return output ? output->TakeMix() : std::vector<float>();
}

}  // namespace engine
