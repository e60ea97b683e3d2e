// Which animations a skeleton is playing: numbered tracks, each with a queue, blending one entry into the next.
#pragma once

#include <deque>
#include <map>

#include "engine/base/Event.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// One playing or queued animation. A reference to it is good until its track is changed or stepped.
struct TrackEntry {
    /// Empty for the empty animation.
    std::string name() const { return animation ? animation->name : ""; }
    float duration() const { return animation ? animation->duration : 0; }

    int track = 0;
    const Animation* animation = nullptr;
    bool loop = false;
    float time = 0;  // seconds since it started
    float mix = 0;   // seconds over which it blends in
    Event<> Completed;

private:
    friend class AnimationTracks;
    float startsAt = 0;               // in the time of the entry before it
    bool waitsForCompletion = false;  // of the entry before it, in place of `startsAt`
    int completions = 0;
    size_t nextEvent = 0;
    std::shared_ptr<TrackEntry> from;  // while blending in
};

/// Handlers of its events may change the tracks.
class AnimationTracks {
public:
    /// Replaces the track's entry and queue. A null animation is the empty one, which keys nothing.
    TrackEntry& Set(int track, const Animation* animation, bool loop, float mix);
    /// Starts `delay` seconds after the start of the entry before it or, without a delay, when that one completes.
    TrackEntry& Add(int track, const Animation* animation, bool loop, float mix, float delay);
    void Clear(int track) { tracks.erase(track); }
    void ClearAll() { tracks.clear(); }
    /// Null on an idle track. A finished entry stays current.
    TrackEntry* Current(int track) const;

    void Step(float seconds);
    Pose Sample(const SkeletonData& skeleton, const Pose& rest) const;

    Event<const TrackEntry&> Started;
    /// At the end of an animation, and of each of its loops.
    Event<const TrackEntry&> Completed;
    Event<const TrackEntry&, const AnimationEvent&> Fired;

private:
    using EntryPointer = std::shared_ptr<TrackEntry>;
    struct Track {
        EntryPointer current;
        std::deque<EntryPointer> queue;
    };

    TrackEntry& Begin(const EntryPointer& entry);
    void StepTrack(int track, float seconds);
    /// Raises the events and completions that the entry's time has passed; returns whether it completed.
    bool CatchUp(TrackEntry& entry);
    static void Apply(const TrackEntry& entry, const SkeletonData& skeleton, const Pose& rest, Pose& pose);

    std::map<int, Track> tracks;
    EntryPointer lastBegun;  // outlives a `Started` handler that clears its track
};

}  // namespace engine
