/*
 * Plays voices through OpenAL, decoding their clips piece by piece with libsndfile. The caller
 * passes each living voice to Follow and then calls Step, which refills the queues and drops
 * finished streams; a voice no longer followed plays out its clip, while Cut ends it at once. The
 * sound goes to a real device or, with a loopback device, into a buffer in memory that TakeMix
 * hands over.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kLoopbackRate = 44100;
constexpr int kStereo = 2;
// About a second and a half lies ready, which carries the music over a scene load.
constexpr int kFramesPerBuffer = 8192;
constexpr int kBuffersQueued = 8;
// Decoding is spread over frames, so that starting a sound never stalls one.
constexpr int kBuffersPerStep = 2;
// OpenAL requires a pitch above zero, so a voice at 0 or below plays at this one.
constexpr float kLowestPitch = 0.01f;

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

// Owns the OpenAL device together with its context, which is made current for the whole process.
struct AudioOutput::Device {
    static std::unique_ptr<Device> With(ALCdevice* handle, const ALCint* attributes, bool loopback) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>(handle, alcCreateContext(handle, attributes), loopback);
        // On failure the half-built Device is destroyed, which also closes the handle.
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        return device;
    }
    ~Device() {
        // A context has to be released before it is destroyed, and destroyed before its device is
        // closed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    Device(ALCdevice* handle, ALCcontext* context, bool loopback)
        : handle(handle), context(context), loopback(loopback) {}

    ALCdevice* handle;
    ALCcontext* context;
    bool loopback;
};

/// A stream whose clip does not decode stays silent.
class AudioOutput::Stream {
public:
    explicit Stream(const Voice& voice) : mono(voice.position.has_value()) {
        file = sf_open(voice.clip->file.c_str(), SFM_READ, &format);
        // Returning here leaves source at 0, which marks the stream as silent in every other
        // method. The destructor still closes a file that was opened.
        if (!file || format.channels > kStereo) {
            LogError(fmt::format("The clip '{}' does not decode", voice.clip->name));
            return;
        }
        // Seconds become frames: 1.5 at 44100 Hz seeks to frame 66150.
        if (voice.playhead > 0) sf_seek(file, static_cast<sf_count_t>(voice.playhead * format.samplerate), SEEK_SET);
        alGenSources(1, &source);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        if (source) {
            // Stopping makes the buffers of a playing source count as played, so that they can be
            // unqueued and freed before the source goes.
            alSourceStop(source);
            DropPlayedBuffers();
            alDeleteSources(1, &source);
        }
        if (file) sf_close(file);
    }

    void Follow(const Voice& voice, float gain) {
        followed = true;
        loop = voice.loop;
        paused = voice.paused;
        if (!source) return;
        const Vec3 position = voice.position.value_or(Vec3(0));
        alSourcef(source, AL_GAIN, std::max(gain, 0.f));
        alSourcef(source, AL_PITCH, std::max(voice.pitch, kLowestPitch));
        // A voice without a position sits at zero relative to the listener, so distance does not
        // weaken it.
        alSourcei(source, AL_SOURCE_RELATIVE, !voice.position);
        // The world's z runs into the screen, OpenAL's out of it.
        alSource3f(source, AL_POSITION, position.x, position.y, -position.z);
        alSourcef(source, AL_REFERENCE_DISTANCE, voice.minDistance);
        alSourcef(source, AL_MAX_DISTANCE, voice.maxDistance);
    }

    /// False once the stream has nothing more to do.
    bool Step() {
        // The mark from Follow lasts for one Step, so a voice has to be followed again before the
        // next.
        const bool wanted = std::exchange(followed, false);
        // A silent stream stays as long as it is followed; otherwise Follow would open the broken
        // clip again each time.
        if (!source) return wanted;
        // With looping off, an abandoned stream reaches the end of its file and runs out.
        if (!wanted) loop = false;
        DropPlayedBuffers();
        // An empty queue of eight fills over four steps. At the end of the file Queue adds
        // nothing.
        for (int i = 0; i < kBuffersPerStep && SourceValue(source, AL_BUFFERS_QUEUED) < kBuffersQueued; ++i) Queue();

        const bool hasSound = SourceValue(source, AL_BUFFERS_QUEUED) > 0;
        const ALint state = SourceValue(source, AL_SOURCE_STATE);
        if (paused && state == AL_PLAYING) alSourcePause(source);
        if (!paused && hasSound && state != AL_PLAYING) {
            // A source that ran dry a moment ago would play its old buffers again.
            if (state == AL_STOPPED) DropPlayedBuffers();
            alSourcePlay(source);
        }
        // An abandoned stream lasts while it has sound to play; an abandoned paused one goes at
        // once, since it would never finish.
        return wanted || (hasSound && !paused);
    }

private:
    void DropPlayedBuffers() {
        std::vector<ALuint> played(SourceValue(source, AL_BUFFERS_PROCESSED));
        if (played.empty()) return;
        alSourceUnqueueBuffers(source, static_cast<ALsizei>(played.size()), played.data());
        alDeleteBuffers(static_cast<ALsizei>(played.size()), played.data());
    }

    // Fills one buffer, starting over at the end of a looped clip. A loop of 3000 frames gives
    // 3000, 3000 and 2192, which makes 8192 without a gap. Without looping the last buffer is
    // shorter, and after it the result is empty.
    std::vector<float> Decode() {
        std::vector<float> samples(kFramesPerBuffer * format.channels);
        sf_count_t frames = 0;
        bool rewound = false;
        while (frames < kFramesPerBuffer) {
            const sf_count_t read = sf_readf_float(file, &samples[frames * format.channels], kFramesPerBuffer - frames);
            frames += read;
            // A second empty read straight after a rewind means that the file yields nothing;
            // without this test the loop would never end.
            if (read == 0 && (!loop || rewound)) break;
            rewound = read == 0;
            if (rewound) sf_seek(file, 0, SEEK_SET);
        }
        samples.resize(frames * format.channels);
        return samples;
    }

    void Queue() {
        std::vector<float> samples = Decode();
        if (samples.empty()) return;
        const bool stereo = format.channels == kStereo && !mono;
        if (format.channels == kStereo && mono) {
            // Averages left and right in place: writing at i never overtakes reading at 2 * i.
            for (size_t i = 0; i < samples.size() / kStereo; ++i)
                samples[i] = (samples[2 * i] + samples[2 * i + 1]) / 2;
            samples.resize(samples.size() / kStereo);
        }
        // A stopped source counts whatever is queued on it as played.
        if (SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED) {
            // The old buffers must go before the rewind, which would make them pending again.
            DropPlayedBuffers();
            alSourceRewind(source);
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the vector may end with this call.
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), format.samplerate);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    SF_INFO format{};
    SNDFILE* file = nullptr;
    ALuint source = 0;
    bool mono;  // OpenAL positions only single channels
    bool followed = false;
    bool loop = false;
    bool paused = false;
};

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : device(std::move(device)) {}
// Defined here, where Device and Stream are complete types, as destroying them requires.
AudioOutput::~AudioOutput() = default;

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    // A null name asks for the system's default device. The result is null when none can be
    // opened.
    auto device = Device::With(alcOpenDevice(nullptr), nullptr, false);
    return std::unique_ptr<AudioOutput>(device ? new AudioOutput(std::move(device)) : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    // Pairs of name and value, ended by a zero: stereo floats at 44100 Hz, rendered on request
    // instead of by hardware.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 0};
    auto device = Device::With(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
    return std::unique_ptr<AudioOutput>(device ? new AudioOutput(std::move(device)) : nullptr);
}

void AudioOutput::Follow(int id, const Voice& voice, float gain) {
    auto& stream = streams[id];
    // The clip is opened at the first sight of an id, from where the voice's playhead then stands.
    if (!stream) stream = std::make_unique<Stream>(voice);
    stream->Follow(voice, gain);
}

void AudioOutput::Cut(int id) {
    streams.erase(id);
}

void AudioOutput::Step(float seconds, Vec3 listenerPosition) {
    // While suspended no stream is stepped, so none runs out or is removed.
    if (!suspended) {
        alListener3f(AL_POSITION, listenerPosition.x, listenerPosition.y, -listenerPosition.z);
        std::erase_if(streams, [](const auto& entry) { return !entry.second->Step(); });
    }
    if (device->loopback) MixIntoMemory(seconds);
}

void AudioOutput::MixIntoMemory(float seconds) {
    // The fraction is carried over so that rounding never adds up. Frames of 0.016 seconds make
    // 705.6 each: first 705, then 706 with 0.2 left.
    framesOwed += seconds * kLoopbackRate;
    const int frames = static_cast<int>(framesOwed);
    framesOwed -= frames;
    const size_t start = mix.size();
    // The new samples start as zeros, so a suspended output still adds silence of the right
    // length.
    mix.resize(start + frames * kStereo);
    if (frames > 0 && !suspended) alcRenderSamplesSOFT(device->handle, &mix[start], frames);
}

void AudioOutput::SetSuspended(bool value) {
    suspended = value;
    // Only a real device has to be paused; the loopback just goes unrendered.
    if (!device->loopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->handle);
}

std::vector<float> AudioOutput::TakeMix() {
    // Empties the buffer, so each sample is handed out once.
    return std::exchange(mix, {});
}

}  // namespace engine
