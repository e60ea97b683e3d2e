/*
 * Plays entries on numbered tracks and mixes them into one pose. `Step` advances the times,
 * `CatchUp` raises the events and completions that were passed, and a queued entry that is due
 * goes through `Begin`, which keeps the replaced one in `from` for the blend. `Sample` changes no
 * entry; it applies the tracks from the lowest number up, so a higher track overrides the channels
 * it keys.
 */
#include "engine/skeleton/AnimationTracks.h"

#include <cmath>

namespace engine {
namespace {

// Summed frame times fall a hair short of the round numbers that animations last.
constexpr float kTimeSlack = 1e-4f;

std::shared_ptr<TrackEntry> MakeEntry(int track, const Animation* animation, bool loop, float mix) {
    auto entry = std::make_shared<TrackEntry>();
    entry->track = track;
    entry->animation = animation;
    entry->loop = loop;
    entry->mix = mix;
    return entry;
}

// At 2.5 s into a 2 s animation a loop stands at 0.25 and a single run at 1. Without a duration
// the end is shown.
float Progress(const TrackEntry& entry) {
    if (entry.duration() <= 0) return 1;
    const float runs = entry.time / entry.duration();
    return entry.loop ? runs - std::floor(runs) : std::min(runs, 1.f);
}

}  // namespace

TrackEntry& AnimationTracks::Set(int track, const Animation* animation, bool loop, float mix) {
    // Cleared before `Begin`, so that entries queued by a `Started` handler are kept.
    tracks[track].queue.clear();
    return Begin(MakeEntry(track, animation, loop, mix));
}

TrackEntry& AnimationTracks::Add(int track, const Animation* animation, bool loop, float mix, float delay) {
    // On an idle track there is nothing to wait for, so the entry starts now and the delay is
    // ignored.
    if (!Current(track)) return Set(track, animation, loop, mix);
    const EntryPointer entry = MakeEntry(track, animation, loop, mix);
    entry->startsAt = delay;
    entry->waitsForCompletion = delay <= 0;
    return *tracks[track].queue.emplace_back(entry);
}

TrackEntry* AnimationTracks::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.current.get();
}

TrackEntry& AnimationTracks::Begin(const EntryPointer& entry) {
    EntryPointer& current = tracks[entry->track].current;
    if (!current && tracks.begin()->first < entry->track) {
        current = MakeEntry(entry->track, nullptr, false, 0);  // so that it blends in over the tracks below
    }
    // An entry replaced in the frame it began was never seen, so the blend starts from what was.
    if (current && entry->mix > 0) entry->from = current->time == 0 && current->animation ? current->from : current;
    current = entry;
    Started.Raise(*entry);
    // Assigned after the event, because a handler may begin another entry and put that one here;
    // the reference returned below must stay good.
    lastBegun = entry;
    return *entry;
}

void AnimationTracks::Step(float seconds) {
    // Handlers may add or clear tracks, so the numbers are copied first. A cleared track is
    // skipped, and an added one waits for the next step.
    std::vector<int> playing;
    for (const auto& track : tracks) playing.push_back(track.first);
    for (const int track : playing) StepTrack(track, seconds);
}

void AnimationTracks::StepTrack(int track, float seconds) {
    if (!Current(track)) return;
    // This copy keeps the entry alive if a handler clears or replaces it.
    const EntryPointer entry = tracks[track].current;
    // Entries being blended out keep moving too, but only the current one raises events. Once a
    // blend is over, the whole chain behind it is let go.
    for (TrackEntry* blending = entry.get(); blending; blending = blending->from.get()) {
        blending->time += seconds;
        if (blending->time >= blending->mix) blending->from.reset();
    }
    const bool completed = CatchUp(*entry);
    if (Current(track) != entry.get() || tracks[track].queue.empty()) return;

    const EntryPointer next = tracks[track].queue.front();
    // A single run that ended earlier counts as finished, so an entry queued late starts on the
    // next step. A loop has to complete a run within this step.
    const bool finished = completed || (entry->completions > 0 && (!entry->loop || entry->duration() <= 0));
    if (next->waitsForCompletion ? !finished : entry->time + kTimeSlack < next->startsAt) return;
    // The overshoot carries over, so that a chain of entries does not drift; an overdue entry starts afresh.
    const float due =
        next->waitsForCompletion ? entry->duration() * static_cast<float>(entry->completions) : next->startsAt;
    // With a 1 s entry at 1.03 s after a step of 0.05 s, the next starts at 0.03 s. Had the entry
    // long been over, at 3 s, the overshoot of 2 s would exceed the step and the next would start
    // at 0.
    const float overshoot = entry->time - due;
    next->time = overshoot <= seconds ? std::max(overshoot, 0.f) : 0;
    tracks[track].queue.pop_front();
    Begin(next);
}

bool AnimationTracks::CatchUp(TrackEntry& entry) {
    const int completionsBefore = entry.completions;
    const float duration = entry.duration();
    const bool repeats = entry.loop && duration > 0;
    // Each turn raises one event or completion, then checks that no handler replaced the entry. A
    // loop without duration completes just once, or this would not end.
    while (Current(entry.track) == &entry && (repeats || entry.completions == 0)) {
        const float intoRun = entry.time + kTimeSlack - duration * static_cast<float>(entry.completions);
        if (entry.animation && entry.nextEvent < entry.animation->events.size()) {
            const AnimationEvent& event = entry.animation->events[entry.nextEvent];
            // An event timed past 1 does not fire, and neither do those after it in the run.
            if (event.time <= 1 && event.time * duration <= intoRun) {
                ++entry.nextEvent;
                Fired.Raise(entry, event);
                continue;
            }
        }
        if (intoRun < duration) break;
        ++entry.completions;
        entry.nextEvent = 0;
        entry.Completed.Raise();
        Completed.Raise(entry);
    }
    return entry.completions > completionsBefore;
}

Pose AnimationTracks::Sample(const SkeletonData& skeleton, const Pose& rest) const {
    Pose pose = rest;
    for (const auto& track : tracks) Apply(*track.second.current, skeleton, rest, pose);
    return pose;
}

void AnimationTracks::Apply(const TrackEntry& entry, const SkeletonData& skeleton, const Pose& rest, Pose& pose) {
    // `before` starts from the tracks below, as `pose` does, so a channel that only the old entry
    // keys fades back to their value.
    Pose before = entry.from ? pose : Pose();
    if (entry.animation) entry.animation->Apply(Progress(entry), rest, pose);
    if (!entry.from || entry.time >= entry.mix) return;

    Apply(*entry.from, skeleton, rest, before);
    for (size_t slot = 0; slot < skeleton.slots.size(); ++slot) {
        const size_t show = skeleton.Channel(slot, SlotProperty::Show);
        before[show] = pose[show];  // attachments switch; they do not blend
    }
    // At 0.05 s into a mix of 0.2 s, the new entry has a share of 0.25.
    const float share = entry.time / entry.mix;
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = before[i] + (pose[i] - before[i]) * share;
}

}  // namespace engine
