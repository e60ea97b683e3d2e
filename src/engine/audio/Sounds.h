// Plays music, sounds and interface sounds that need no object, with fades and a global volume for each kind.
#pragma once

#include <map>

#include "engine/audio/Clip.h"
#include "engine/base/Service.h"

namespace engine {

struct PlayOptions {
    float volume = 1;
    bool loop = false;
    bool persistent = false;  // plays on when the scene changes
    float fadeIn = 0;         // seconds that a rise in volume takes
    float fadeOut = 0;        // seconds that a fall in volume takes, and so a stop
};

class Sounds : public Service<Sounds> {
public:
    /// The id that a missing clip gets. Ids that are not playing are ignored everywhere.
    static constexpr int kNone = 0;
    /// Music fades unless it is told otherwise.
    static constexpr PlayOptions kMusicOptions{.fadeIn = 1, .fadeOut = 1};

    int PlaySound(std::shared_ptr<Clip> clip, PlayOptions options = {});
    int PlayUiSound(std::shared_ptr<Clip> clip, PlayOptions options = {});
    /// Stops the music that played before, with that music's fade-out.
    int PlayMusic(std::shared_ptr<Clip> clip, PlayOptions options = kMusicOptions);

    /// True until the clip has ended or faded out.
    bool IsPlaying(int id) const;
    /// Fades to the volume.
    void SetVolume(int id, float volume);
    /// Also applies to a fade that is under way.
    void SetFades(int id, float fadeIn, float fadeOut);
    /// Fades out, then ends.
    void Stop(int id);

    /// Advances the fades, in real seconds; the engine calls it before the mixer's step.
    void Step(float seconds);
    /// Ends at once whatever is not persistent.
    void LeaveScene();

    float musicVolume = 1;
    /// A passing lowering of all music, such as under a pop-up, that leaves `musicVolume` as the user set it.
    float musicDucking = 1;
    float soundVolume = 1;
    float uiSoundVolume = 1;

private:
    enum class Kind { Music, Sound, UiSound };
    struct Playback {
        Kind kind;
        PlayOptions options;  // its volume is where the fade leads
        float level = 0;
        float fadeStart = 0;
        float fadeElapsed = 0;
        bool stopping = false;

        void Fade(float seconds);
    };

    int Play(Kind kind, std::shared_ptr<Clip> clip, PlayOptions options);
    float Gain(const Playback& playback) const;

    std::map<int, Playback> playbacks;  // by the mixer's voice id
};

}  // namespace engine
