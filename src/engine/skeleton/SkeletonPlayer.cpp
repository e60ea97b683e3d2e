/*
 * Plays the animations of a skeleton and turns its pose into placed pictures. `Prepare` makes the
 * rest pose and starts the animation named in the fields, once; the methods that play, clear or
 * change slots call it first. Slot changes are written into `rest`, so they show wherever no
 * animation keys the channel. `Skeletons::Step` advances the tracks, and `Pieces` samples them
 * afresh for each drawing or measuring.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include <glm/common.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// The pivot is a share of the size: a picture of 100 by 50 with its pivot at (0.5, 0) spans (-50,
// 0) to (50, 50).
Rect AboutPivot(const Picture& picture) {
    return {-picture.pivot() * picture.size(), (1.f - picture.pivot()) * picture.size()};
}

}  // namespace

void SkeletonPlayer::Describe(Fields<SkeletonPlayer>& fields) {
    fields.Add("skeleton", &SkeletonPlayer::skeleton).Required();
    fields.Add("pictures", &SkeletonPlayer::pictures);
    fields.Add("animation", &SkeletonPlayer::animation);
    fields.Add("loop", &SkeletonPlayer::loop);
    fields.Add("speed", &SkeletonPlayer::speed);
    fields.Action("PlayOnce", &SkeletonPlayer::PlayOnce);
    fields.Action("PlayLoop", &SkeletonPlayer::PlayLoop);
}

// The lookups are made for their exceptions. A key in `pictures` is "slot" or "slot/attachment";
// without a slash `substr` takes the whole key as the slot.
void SkeletonPlayer::CheckFields() const {
    if (!animation.empty()) data().RequireAnimation(animation);
    for (const auto& [place, picture] : pictures) {
        const size_t slash = place.find('/');
        const Slot& slot = data().slots[IndexOf(data().slots, "slot", place.substr(0, slash))];
        if (slash != place.npos) IndexOf(slot.attachments, "attachment", place.substr(slash + 1));
    }
}

void SkeletonPlayer::Join() {
    Skeletons::Get().players.emplace_back(this);
    Prepare();
}

void SkeletonPlayer::Prepare() {
    // A filled `rest` marks the player as prepared. It has to be filled before `Play`, which calls
    // `Prepare` again and would otherwise recurse without end.
    if (!rest.empty() || !skeleton) return;
    rest = skeleton->RestPose();
    if (!animation.empty()) Play(0, animation, loop);
}

SkeletonData& SkeletonPlayer::data() const {
    if (!skeleton) throw std::runtime_error("no skeleton is set");
    return *skeleton;
}

void SkeletonPlayer::SetData(std::shared_ptr<SkeletonData> value) {
    // Entries point into the old skeleton's animations, so they go before it may be freed. The
    // animation's name is cleared as well, or `Prepare` would look for it in the new skeleton.
    // Slot changes are lost along with `rest`.
    tracks.ClearAll();
    skeleton = std::move(value);
    rest.clear();
    animation.clear();
    Prepare();
}

TrackEntry& SkeletonPlayer::Play(int track, std::string_view name, bool looping) {
    // Done first, or a later `Prepare` would start the animation from the fields over this one.
    Prepare();
    return tracks.Set(track, &data().RequireAnimation(name), looping, data().mix);
}

TrackEntry& SkeletonPlayer::Queue(int track, std::string_view name, bool looping, float delay) {
    Prepare();
    return tracks.Add(track, &data().RequireAnimation(name), looping, data().mix, delay);
}

void SkeletonPlayer::PlayEmpty(int track, float mixSeconds) {
    Prepare();
    tracks.Set(track, nullptr, false, mixSeconds);
}

void SkeletonPlayer::ClearTrack(int track) {
    // Without this, clearing an unprepared player would have no lasting effect: the next `Prepare`
    // would start its animation after all.
    Prepare();
    tracks.Clear(track);
}

void SkeletonPlayer::ClearTracks() {
    Prepare();
    tracks.ClearAll();
}

TrackEntry* SkeletonPlayer::Current(int track) {
    Prepare();
    return tracks.Current(track);
}

// Goes back to the looping animation of the fields afterwards, if there is one; otherwise the last
// pose is held. `Play` empties the queue, so repeated calls do not pile up returns.
void SkeletonPlayer::PlayOnce(const std::string& name) {
    Play(0, name, false);
    if (loop && !animation.empty()) Queue(0, animation, true);
}

void SkeletonPlayer::PlayLoop(const std::string& name) {
    Play(0, name, true);
}

void SkeletonPlayer::SetAttachment(std::string_view slot, std::string_view attachment) {
    Prepare();
    const int index = IndexOf(data().slots, "slot", slot);
    const int shown =
        attachment == "none" ? Slot::kNothing : IndexOf(data().slots[index].attachments, "attachment", attachment);
    rest[data().Channel(index, SlotProperty::Show)].x = static_cast<float>(shown);
}

void SkeletonPlayer::SetSlotColor(std::string_view slot, Color value) {
    Prepare();
    const int index = IndexOf(data().slots, "slot", slot);
    rest[data().Channel(index, SlotProperty::Color)] = {value.r, value.g, value.b, 1};
    rest[data().Channel(index, SlotProperty::Alpha)].x = value.a;
}

// Gives the color at rest, not the one an animation is showing at the moment.
Color SkeletonPlayer::SlotColor(std::string_view slot) {
    Prepare();
    const int index = IndexOf(data().slots, "slot", slot);
    const glm::vec4 tint = rest[data().Channel(index, SlotProperty::Color)];
    return {tint.r, tint.g, tint.b, rest[data().Channel(index, SlotProperty::Alpha)].x};
}

const std::shared_ptr<Picture>& SkeletonPlayer::PictureOf(const Slot& slot, const Attachment& attachment) const {
    if (pictures.empty()) return attachment.picture;
    auto replaced = pictures.find(slot.name + "/" + attachment.name);
    // The slot's bare name replaces only its first attachment, and only if the exact
    // "slot/attachment" key is absent. The test compares addresses, so `attachment` must be the
    // slot's own element and not a copy.
    if (replaced == pictures.end() && &attachment == &slot.attachments.front()) replaced = pictures.find(slot.name);
    return replaced == pictures.end() ? attachment.picture : replaced->second;
}

std::vector<SkeletonPlayer::Piece> SkeletonPlayer::Pieces() const {
    std::vector<Piece> pieces;
    // Without a skeleton, or before `Prepare`, there is no pose and nothing to show.
    if (rest.empty()) return pieces;
    const Pose pose = tracks.Sample(*skeleton, rest);
    const std::vector<Affine> bones = skeleton->PlaceBones(pose);
    for (size_t i = 0; i < skeleton->slots.size(); ++i) {
        const Slot& slot = skeleton->slots[i];
        // The index travels through the pose as a float. It survives exactly because `Show`
        // channels are switched during a blend, not mixed.
        const int shown = static_cast<int>(pose[skeleton->Channel(i, SlotProperty::Show)].x);
        const float alpha = std::min(pose[skeleton->Channel(i, SlotProperty::Alpha)].x, 1.f);
        if (shown == Slot::kNothing || alpha <= 0) continue;
        const Attachment& attachment = slot.attachments.at(shown);
        const Picture* picture = PictureOf(slot, attachment).get();
        if (!picture) continue;

        Vec2 scale = attachment.scale;
        if (attachment.size) {
            const Vec2 own = picture->size();
            // For a picture of 200 by 100 and a `size` of (50, 50), the factors are 0.25 and 0.5.
            // Keeping proportions divides both by 200, which gives 50 by 25.
            scale *= *attachment.size / (attachment.keepsProportions ? Vec2(std::max(own.x, own.y)) : own);
        }
        const glm::vec4 tint = glm::clamp(pose[skeleton->Channel(i, SlotProperty::Color)], 0.f, 1.f);
        pieces.push_back({picture,
                          bones[slot.bone] * Affine::From(attachment.at, attachment.angle, scale),
                          {tint.r, tint.g, tint.b, alpha}});
    }
    return pieces;
}

void SkeletonPlayer::DrawPieces(DrawList& list, float unit, Color tint) const {
    // Applied last, on the left, so that it scales the distances between pieces as well as the
    // pieces.
    const Affine toObject = Affine::From(Vec2(0), 0, Vec2(unit));
    for (const Piece& piece : Pieces()) {
        list.Quad(piece.picture, AboutPivot(*piece.picture), piece.color * tint, toObject * piece.placement);
    }
}

std::optional<Rect> SkeletonPlayer::PieceBounds(float unit) const {
    const Affine toObject = Affine::From(Vec2(0), 0, Vec2(unit));
    // Starts empty and not as a zero rectangle, which would pull the origin into the bounds. It
    // stays empty when no piece is shown.
    std::optional<Rect> all;
    for (const Piece& piece : Pieces()) {
        const Rect bounds = (toObject * piece.placement).Bounds(AboutPivot(*piece.picture));
        all = all ? Rect{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
    }
    return all;
}

void Skeletons::Step(float seconds) {
    std::erase_if(players, [](const Ref<SkeletonPlayer>& player) { return !player; });
    // Handlers called while stepping may create players, which join the list, or free some. The
    // loop therefore runs over a copy and tests each reference again; newcomers wait for the next
    // step.
    for (const Ref<SkeletonPlayer>& player : std::vector(players)) {
        if (!player || !dynamic_cast<Component&>(*player).running()) continue;
        // A handler may swap the skeleton while its animation is still being reported.
        const std::shared_ptr<SkeletonData> inUse = player->skeleton;
        player->tracks.Step(seconds * player->speed);
    }
}

}  // namespace engine
