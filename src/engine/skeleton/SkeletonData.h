// A skeleton as its file describes it (docs/skeletons.md), shared by everything that shows it.
#pragma once

#include <string_view>

#include "engine/skeleton/Animation.h"

namespace engine {

class Picture;

struct Bone {
    std::string name;
    int parent = -1;  // always an earlier bone; only the root has none
    Vec2 at{0};
    float angle = 0;
    Vec2 scale{1};
};

struct Attachment {
    std::string name;
    std::shared_ptr<Picture> picture;
    Vec2 at{0};
    float angle = 0;
    Vec2 scale{1};
    std::optional<Vec2> size;
    bool keepsProportions = false;  // `size` is then that of the longer side
};

struct Slot {
    static constexpr int kNothing = -1;

    std::string name;
    int bone = 0;
    Color color;
    int shown = kNothing;  // the attachment at rest
    std::vector<Attachment> attachments;
};

enum class BoneProperty { Move, X, Y, Turn, Scale, Count };
enum class SlotProperty { Alpha, Color, Show, Count };

class SkeletonData {
public:
    /// Null for an unknown name; throws `DataError` for a mistake in the file.
    static std::shared_ptr<SkeletonData> Load(const std::string& name);
    static std::vector<std::string> Names();
    static std::shared_ptr<SkeletonData> Read(const Data& file);

    /// Null when there is none.
    Animation* FindAnimation(std::string_view name);
    /// Throws, naming the valid choices, when there is none.
    Animation& RequireAnimation(std::string_view name);
    bool HasSlot(std::string_view name) const;

    size_t Channel(size_t bone, BoneProperty property) const;
    size_t Channel(size_t slot, SlotProperty property) const;
    Pose RestPose() const;
    /// From each bone's space to the skeleton's.
    std::vector<Affine> PlaceBones(const Pose& pose) const;

    float mix = 0.15f;  // seconds over which one animation blends into the next
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // back to front
    std::vector<Animation> animations;
};

/// The position of the bone, slot, attachment or animation of this name; a failure names `where` and the choices.
template <class Named>
int IndexOf(const std::vector<Named>& all, std::string_view what, std::string_view name, const Data& where) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found != all.end()) return static_cast<int>(found - all.begin());
    std::vector<std::string> choices;
    for (const Named& each : all) choices.push_back(each.name);
    where.FailUnknown(what, name, choices);
}

/// The same for a name that comes from code or from a component's field.
template <class Named>
int IndexOf(const std::vector<Named>& all, std::string_view what, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found != all.end()) return static_cast<int>(found - all.begin());
    std::string choices;
    for (const Named& each : all) choices += (choices.empty() ? "" : ", ") + each.name;
    throw std::invalid_argument("unknown " + std::string(what) + " '" + std::string(name) + "' (choices: " + choices +
                                ")");
}

}  // namespace engine
