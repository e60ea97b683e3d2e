// What `Skeleton` and `UiSkeleton` have in common: playing a skeleton's animations and dressing its slots.
#pragma once

#include "engine/base/Service.h"
#include "engine/skeleton/AnimationTracks.h"

namespace engine {

class DrawList;

/// Every call works on an inactive object too, but time passes only while the component runs.
/// An unknown animation, slot or attachment throws, naming the valid choices.
class SkeletonPlayer {
public:
    /// One picture of the present pose.
    struct Piece {
        const Picture* picture = nullptr;
        Affine placement;  // from picture units about its pivot to the skeleton's
        Color color;
    };

    virtual ~SkeletonPlayer() = default;
    static void Describe(Fields<SkeletonPlayer>& fields);

    SkeletonData& data() const;
    /// Starts afresh at rest; subscriptions stay.
    void SetData(std::shared_ptr<SkeletonData> value);

    /// Replaces what the track plays and has queued.
    TrackEntry& Play(int track, std::string_view name, bool loop);
    /// Starts `delay` seconds after the start of the entry before it or, without a delay, when that one completes.
    /// On an idle track it starts at once.
    TrackEntry& Queue(int track, std::string_view name, bool loop, float delay = 0);
    /// Blends the track out over `mixSeconds`.
    void PlayEmpty(int track, float mixSeconds);
    void ClearTrack(int track);
    void ClearTracks();
    /// Null on an idle track.
    TrackEntry* Current(int track);
    /// Plays on track 0 and then goes back to the `animation` field's loop.
    void PlayOnce(const std::string& name);
    void PlayLoop(const std::string& name);

    /// These change the slot's rest state, which shows wherever no animation keys it. "none" empties a slot.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    void SetSlotColor(std::string_view slot, Color value);
    Color SlotColor(std::string_view slot);

    /// Back to front, without the invisible ones and without the overall colour.
    std::vector<Piece> Pieces() const;

    Event<const TrackEntry&>& Started() { return tracks.Started; }
    /// At the end of an animation, and of each of its loops.
    Event<const TrackEntry&>& Completed() { return tracks.Completed; }
    Event<const TrackEntry&, const AnimationEvent&>& Fired() { return tracks.Fired; }

    float speed = 1;

protected:
    /// For the component's `Check` and `OnCreate`.
    void CheckFields() const;
    void Join();
    /// `unit` is the length of a picture unit in the object's own space.
    void DrawPieces(DrawList& list, float unit, Color tint) const;
    std::optional<Rect> PieceBounds(float unit) const;

private:
    friend class Skeletons;
    /// The fields take effect at the first use, which may come before the component is created.
    void Prepare();
    const std::shared_ptr<Picture>& PictureOf(const Slot& slot, const Attachment& attachment) const;

    std::shared_ptr<SkeletonData> skeleton;
    std::map<std::string, std::shared_ptr<Picture>> pictures;
    std::string animation;
    bool loop = true;

    Pose rest;  // empty until prepared
    AnimationTracks tracks;
};

/// Steps every running skeleton, at its point of the frame.
class Skeletons : public Service<Skeletons> {
public:
    void Step(float seconds);

private:
    friend class SkeletonPlayer;
    std::vector<Ref<SkeletonPlayer>> players;
};

}  // namespace engine
