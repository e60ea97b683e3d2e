/*
 * Finds the parts of a skeleton by name and defines the layout of its pose: a block of channels
 * for each bone, then one for each slot. `Channel` maps a property to its place in that layout,
 * `RestPose` fills in the values that animations start from, and `PlaceBones` turns a pose into
 * one transform per bone.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/base/Assets.h"

namespace engine {
namespace {

constexpr auto kChannelsPerBone = static_cast<size_t>(BoneProperty::Count);
constexpr auto kChannelsPerSlot = static_cast<size_t>(SlotProperty::Count);

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& name) {
    return Assets::Get().Cached<SkeletonData>(name, [&]() -> std::shared_ptr<SkeletonData> {
        const std::string file = "skeletons/" + name + ".yaml";
        return Assets::Get().Find(file).empty() ? nullptr : Read(Data::Load(file));
    });
}

std::vector<std::string> SkeletonData::Names() {
    return Assets::Get().List("skeletons", ".yaml");
}

Animation* SkeletonData::FindAnimation(std::string_view name) {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

Animation& SkeletonData::RequireAnimation(std::string_view name) {
    return animations[IndexOf(animations, "animation", name)];
}

bool SkeletonData::HasSlot(std::string_view name) const {
    return std::ranges::find(slots, name, &Slot::name) != slots.end();
}

size_t SkeletonData::Channel(size_t bone, BoneProperty property) const {
    return bone * kChannelsPerBone + static_cast<size_t>(property);
}

// With 3 bones of 5 channels and 3 channels per slot, the `Color` of slot 1 is at 15 + 3 + 1 = 19.
size_t SkeletonData::Channel(size_t slot, SlotProperty property) const {
    return bones.size() * kChannelsPerBone + slot * kChannelsPerSlot + static_cast<size_t>(property);
}

Pose SkeletonData::RestPose() const {
    Pose pose(bones.size() * kChannelsPerBone + slots.size() * kChannelsPerSlot, glm::vec4(0));
    // Bone channels are changes to the bone's own placement: offsets start at 0, while scale
    // multiplies and so starts at 1.
    for (size_t i = 0; i < bones.size(); ++i) pose[Channel(i, BoneProperty::Scale)] = glm::vec4(1);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Color color = slots[i].color;
        pose[Channel(i, SlotProperty::Alpha)].x = color.a;
        pose[Channel(i, SlotProperty::Color)] = {color.r, color.g, color.b, 1};
        pose[Channel(i, SlotProperty::Show)].x = static_cast<float>(slots[i].shown);
    }
    return pose;
}

std::vector<Affine> SkeletonData::PlaceBones(const Pose& pose) const {
    std::vector<Affine> placed;
    placed.reserve(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        using enum BoneProperty;
        const Bone& bone = bones[i];
        const auto value = [&](BoneProperty property) { return Vec2(pose[Channel(i, property)]); };
        // `Move`, `X` and `Y` add up, so separate timelines can drive them.
        const Affine local = Affine::From(bone.at + value(Move) + Vec2(value(X).x, value(Y).x),
                                          bone.angle + value(Turn).x, bone.scale * value(Scale));
        // A parent comes earlier in the list, so its transform is already there and one pass is
        // enough.
        placed.push_back(bone.parent < 0 ? local : placed[bone.parent] * local);
    }
    return placed;
}

}  // namespace engine
