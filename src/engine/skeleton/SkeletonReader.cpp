// Reads a skeleton file: `SkeletonData::Read`.
#include <cctype>
#include <cmath>

#include "engine/base/Assets.h"
#include "engine/render/Picture.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

// A file at depth 16 may not extend another, so a chain holds at most sixteen files above the
// first. Counting is also how a circle of `extends` is noticed.
constexpr int kLongestAncestry = 16;

// The order has to match the enumerators of `BoneProperty`, as the next list has to match
// `SlotProperty`: `ReadTimelines` casts a position in the list to the enumerator.
const std::vector<std::string> kBoneProperties{"move", "x", "y", "turn", "scale"};
const std::vector<std::string> kSlotProperties{"alpha", "color", "show"};

// Leaves `value` as it is when the key is missing, so whatever the caller put there beforehand is
// the default.
template <class T>
void ReadKey(const Data& map, std::string_view key, T& value) {
    if (const Data* entry = map.Find(key)) Codec<T>::Read(value, *entry, {});
}

void AllowKeys(const Data& map, const std::vector<std::string>& keys) {
    if (map.IsNull()) return;
    for (const Data& entry : map.AsMap()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) entry.FailUnknown("key", entry.key, keys);
    }
}

// The shared empty list lets this return a reference even when the section is missing or has
// nothing written under it.
const std::vector<Data>& Entries(const Data& map, std::string_view key) {
    static const std::vector<Data> none;
    const Data* section = map.Find(key);
    return section && !section->IsNull() ? section->AsMap() : none;
}

/// A piece of text that fails with the file and line of `origin`.
Data TextAt(const Data& origin, std::string text) {
    return {.kind = Data::Kind::Text, .text = std::move(text), .file = origin.file, .line = origin.line};
}

// Runs of separators give no empty words, so callers may look at the first character of any word.
// Spaces are kept when splitting at commas.
std::vector<Data> Split(const Data& origin, const std::string& text, char separator) {
    std::vector<Data> words;
    for (size_t start = 0; start < text.size();) {
        // Without the `min`, a last word would set `start` to `npos + 1`, which wraps to 0 and
        // begins again.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) words.push_back(TextAt(origin, text.substr(start, end - start)));
        start = end + 1;
    }
    return words;
}

/// Spells out the short form of a slot or an attachment, which is just its picture.
Data LongForm(Data entry) {
    if (!entry.IsText()) return entry;
    Data picture = entry;
    picture.key = "picture";
    entry.kind = Data::Kind::Map;
    entry.items = {picture};
    return entry;
}

/// Changes the keys of `target` that `changes` gives, at any depth.
void Merge(Data& target, const Data& changes) {
    for (const Data& change : changes.items) {
        Data* known = target.Find(change.key);
        if (!known) {
            target.items.push_back(change);
        } else if (target.key == "attachments" || change.key == "attachments") {
            *known = LongForm(*known);
            // Both sides are spelled out first, so a change that names only a picture keeps the
            // inherited position and size. Below a single attachment, and for the other keys of a
            // bone or slot, the new value replaces the old one whole.
            Merge(*known, LongForm(change));
        } else {
            *known = change;
        }
    }
}

/// A file's entries together with those of the files it extends.
struct Sections {
    // The extended file is added before this file's own entries, so that the own ones land on top
    // of it: `mix` is overwritten and bones and slots are merged by name.
    void Add(const Data& file, int depth = 0) {
        AllowKeys(file, {"extends", "mix", "bones", "slots", "animations"});
        if (const Data* base = file.Find("extends")) {
            const std::string path = "skeletons/" + base->AsText() + ".yaml";
            if (Assets::Get().Find(path).empty()) base->FailUnknown("skeleton", base->text, SkeletonData::Names());
            if (depth == kLongestAncestry) base->Fail("this skeleton extends itself");
            Add(Data::Load(path), depth + 1);
        }
        ReadKey(file, "mix", mix);
        for (const Data& bone : Entries(file, "bones")) AddEntry(bones, bone);
        for (const Data& slot : Entries(file, "slots")) AddEntry(slots, LongForm(slot));
        // Animations are not merged here. Both versions of a name stay in the list, inherited one
        // first, and `SkeletonData::Read` settles which remains.
        for (const Data& animation : Entries(file, "animations")) animations.push_back(animation);
    }

    static void AddEntry(std::vector<Data>& all, Data entry) {
        if (entry.IsNull()) entry.kind = Data::Kind::Map;
        entry.AsMap();
        const Data* behind = entry.Find("behind");
        if (const auto known = std::ranges::find(all, entry.key, &Data::key); known != all.end()) {
            Merge(*known, entry);
            // A merged entry keeps the place its first mention gave it. Only a `behind` in the
            // present file moves it; an inherited one has already done its work.
            if (!behind) return;
        } else {
            all.push_back(entry);
        }
        if (!behind || behind->AsText() == entry.key) return;

        // With slots a, b, c, an entry c that is `behind` a leaves the order c, a, b. The entry is
        // taken out before the target is looked up, because erasing invalidates iterators.
        const auto position = std::ranges::find(all, entry.key, &Data::key);
        const Data moved = *position;  // NOLINT(performance-unnecessary-copy-initialization): erased next
        all.erase(position);
        const auto front = std::ranges::find(all, behind->text, &Data::key);
        if (front == all.end()) {
            std::vector<std::string> choices;
            for (const Data& slot : all) choices.push_back(slot.key);
            behind->FailUnknown("slot", behind->text, choices);
        }
        all.insert(front, moved);
    }

    // Stays empty unless one of the files gives it, which leaves the default of `SkeletonData` in
    // force.
    std::optional<float> mix;
    std::vector<Data> bones, slots, animations;
};

// A parent is looked up among the bones read so far, so it has to be listed before its children.
// Without one, a bone hangs from index 0, the root.
void ReadBone(SkeletonData& skeleton, const Data& entry) {
    AllowKeys(entry, {"parent", "at", "angle", "scale"});
    Bone bone{.name = entry.key, .parent = 0};
    ReadKey(entry, "at", bone.at);
    ReadKey(entry, "angle", bone.angle);
    ReadKey(entry, "scale", bone.scale);
    if (const Data* parent = entry.Find("parent"))
        bone.parent = IndexOf(skeleton.bones, "bone", parent->AsText(), *parent);
    // The root already exists at index 0, so an entry for it overwrites that bone instead of
    // adding a second, and any parent it names is dropped.
    if (bone.name == "root") {
        bone.parent = -1;
        skeleton.bones.front() = bone;
    } else {
        skeleton.bones.push_back(bone);
    }
}

/// `attachment` comes with the defaults of its slot.
Attachment ReadAttachment(const Data& entry, Attachment attachment) {
    attachment.name = entry.key;
    ReadKey(entry, "picture", attachment.picture);
    ReadKey(entry, "at", attachment.at);
    ReadKey(entry, "angle", attachment.angle);
    ReadKey(entry, "scale", attachment.scale);
    if (const Data* size = entry.Find("size")) {
        // Both fields are set together, so an attachment that gives its own size also replaces the
        // slot's choice about proportions.
        attachment.size = size->AsVec2();
        attachment.keepsProportions = size->IsText();
    }
    return attachment;
}

// "none" is taken before the names are searched, so an attachment called that could not be chosen
// by name.
int AttachmentIndex(const Slot& slot, const Data& name) {
    return name.AsText() == "none" ? Slot::kNothing : IndexOf(slot.attachments, "attachment", name.text, name);
}

Slot ReadSlot(const SkeletonData& skeleton, const Data& entry) {
    AllowKeys(entry,
              {"picture", "at", "angle", "size", "scale", "bone", "color", "alpha", "show", "attachments", "behind"});
    Slot slot{.name = entry.key};
    // A slot that names no bone follows the bone of its own name if there is one, and otherwise
    // keeps the default of `Slot`.
    if (const Data* bone = entry.Find("bone")) {
        slot.bone = IndexOf(skeleton.bones, "bone", bone->AsText(), *bone);
    } else if (std::ranges::count(skeleton.bones, slot.name, &Bone::name) > 0) {
        slot.bone = IndexOf(skeleton.bones, "bone", slot.name, entry);
    }
    ReadKey(entry, "color", slot.color);
    // Read after the colour, so that `alpha` wins over the opacity the colour set.
    ReadKey(entry, "alpha", slot.color.a);

    // The slot's own picture becomes its first attachment, under the slot's name, and its values
    // are the defaults for the rest. A slot "eye" placed at 0, 4 with an attachment "shut" that
    // gives only a picture holds "eye" and "shut", both at 0, 4.
    const Attachment own = ReadAttachment(entry, {});
    if (own.picture) slot.attachments.push_back(own);
    for (const Data& written : Entries(entry, "attachments")) {
        const Data attachment = LongForm(written);
        AllowKeys(attachment, {"picture", "at", "angle", "size", "scale"});
        slot.attachments.push_back(ReadAttachment(attachment, own));
        // Checked after the defaults are in, since the picture may come from the slot.
        if (!slot.attachments.back().picture) attachment.Fail("an attachment needs a picture");
    }
    if (!slot.attachments.empty()) slot.shown = 0;
    // Has to follow the attachments, whose positions in the list it refers to. Without `show`, the
    // first attachment is visible.
    if (const Data* show = entry.Find("show")) slot.shown = AttachmentIndex(slot, *show);
    return slot;
}

/// Reads one animation. Its times are seconds until the length is known, and shares of it afterwards.
class AnimationReader {
public:
    // Keeps references only, so the skeleton and the entry must outlive the reader.
    AnimationReader(const SkeletonData& skeleton, const Data& source) : skeleton(skeleton), source(source) {}

    Animation Read() {
        std::optional<float> length;
        ReadKey(source, "length", length);
        ReadKey(source, "ease", defaultEase);
        if (length && *length < 0) source.Fail("a length cannot be negative");
        // Comes before the entry's own timelines, which then replace copied ones. The name is set
        // afterwards because the copy brings the other animation's name along.
        if (const Data* like = source.Find("like")) TakeOver(*like, length);
        animation.name = source.key;

        for (const Data& entry : source.AsMap()) {
            if (entry.key == "events") {
                ReadEvents(entry);
            } else if (entry.key != "length" && entry.key != "ease" && entry.key != "like" && entry.key != "mirror") {
                ReadTimelines(entry);
            }
        }
        // A written length wins; otherwise the copied duration or the latest key decides,
        // whichever is longer. Copying a 2 second animation and adding a key at 4 gives 4 seconds:
        // a copied key at share 0.5 became 1 second and ends as share 0.25.
        animation.duration = length.value_or(std::max(animation.duration, lastKeyTime));
        // A zero duration has no usable reciprocal, so times are then left alone.
        if (animation.duration > 0) ScaleTimes(1 / animation.duration);
        return animation;
    }

private:
    void ScaleTimes(float factor) {
        // Rounding must not push the last key or event past the end.
        const auto scale = [factor](float& time) {
            time *= factor;
            if (std::abs(time - 1) < 1e-5f) time = 1;
        };
        for (Timeline& timeline : animation.timelines) {
            for (Timeline::Key& key : timeline.keys) scale(key.time);
        }
        for (AnimationEvent& event : animation.events) scale(event.time);
    }

    void TakeOver(const Data& like, std::optional<float> length) {
        // Finds only animations read earlier. An entry may name itself here to build on the
        // inherited version, which is still in the list at this point.
        animation = skeleton.animations[IndexOf(skeleton.animations, "animation", like.AsText(), like)];
        // Turns the copied shares back into seconds, of the new length if one is given, so that
        // they mix with the entry's own keys. Waves have no keys and carry over unchanged.
        ScaleTimes(length.value_or(animation.duration));
        bool mirror = false;
        ReadKey(source, "mirror", mirror);
        if (!mirror) return;
        // Runs before the entry's own timelines are read, so only copied ones are mirrored.
        for (size_t bone = 0; bone < skeleton.bones.size(); ++bone) {
            for (const auto property : {BoneProperty::Move, BoneProperty::X, BoneProperty::Turn}) {
                Flip(skeleton.Channel(bone, property));
            }
        }
    }

    void Flip(size_t channel) {
        const auto timeline = std::ranges::find(animation.timelines, channel, &Timeline::channel);
        if (timeline == animation.timelines.end()) return;
        // The x component holds the sideways part of a move as well as a lone x or turn, so one
        // sign change serves all three; the y of a move stays.
        for (Timeline::Key& key : timeline->keys) key.value.x *= -1;
        if (timeline->wave) timeline->wave->amount.x *= -1;  // NOLINT(bugprone-unchecked-optional-access)
    }

    // The key itself is the time. Each one also raises `lastKeyTime`, from which `Read` takes the
    // duration when no length is written.
    float ReadTime(const Data& key) {
        const float time = TextAt(key, key.key).AsFloat();
        if (time < 0) key.Fail("a time cannot be negative");
        lastKeyTime = std::max(lastKeyTime, time);
        return time;
    }

    void ReadEvents(const Data& entry) {
        // Writing `events` drops all copied ones; they are not merged.
        animation.events.clear();
        for (const Data& key : entry.AsMap()) {
            const float time = ReadTime(key);
            for (const Data& event : key.IsList() ? key.items : std::vector{key}) {
                const std::string& text = event.AsText();
                const size_t gap = text.find(' ');
                // The text splits at its first space: "sound step left" gives "sound" and "step
                // left". Inserting at the upper bound keeps events of the same time in written
                // order.
                animation.events.insert(std::ranges::upper_bound(animation.events, time, {}, &AnimationEvent::time),
                                        {time, text.substr(0, gap), gap == text.npos ? "" : text.substr(gap + 1)});
            }
        }
    }

    void ReadTimelines(const Data& entry) {
        // The last dot separates the property, so names may contain dots themselves.
        const size_t dot = entry.key.rfind('.');
        if (dot == entry.key.npos) {
            entry.FailUnknown("key", entry.key, {"length", "ease", "like", "mirror", "events", "<name>.<property>"});
        }
        const std::string property = entry.key.substr(dot + 1);
        const auto ofBone = std::ranges::find(kBoneProperties, property);
        const auto ofSlot = std::ranges::find(kSlotProperties, property);
        if (ofBone == kBoneProperties.end() && ofSlot == kSlotProperties.end()) {
            std::vector<std::string> choices = kBoneProperties;
            choices.insert(choices.end(), kSlotProperties.begin(), kSlotProperties.end());
            entry.FailUnknown("property", property, choices);
        }

        // The entry is read anew for each name, since `show` turns attachment names into indexes
        // that differ from slot to slot.
        for (const Data& name : Split(entry, entry.key.substr(0, dot), ',')) {
            Timeline timeline;
            if (ofBone != kBoneProperties.end()) {
                timeline = ReadTimeline(entry, property, nullptr);
                timeline.channel = skeleton.Channel(IndexOf(skeleton.bones, "bone", name.text, entry),
                                                    static_cast<BoneProperty>(ofBone - kBoneProperties.begin()));
            } else {
                const int slot = IndexOf(skeleton.slots, "slot", name.text, entry);
                timeline = ReadTimeline(entry, property, &skeleton.slots[slot]);
                timeline.channel = skeleton.Channel(slot, static_cast<SlotProperty>(ofSlot - kSlotProperties.begin()));
            }
            // Keeps one timeline per channel, which `Flip` relies on when it stops at the first
            // match. The later one wins: "arm,leg.turn" followed by "leg.turn" leaves the arm with
            // the first.
            std::erase_if(animation.timelines, [&](const Timeline& old) { return old.channel == timeline.channel; });
            animation.timelines.push_back(std::move(timeline));
        }
    }

    Timeline ReadTimeline(const Data& entry, const std::string& property, const Slot* slot) {
        Timeline timeline;
        // A wave takes the place of keys and gives no times, so it does not lengthen the
        // animation.
        if (const Data* amount = entry.Find("wave")) {
            AllowKeys(entry, {"wave", "times", "phase"});
            if (property == "show" || property == "color") entry.Fail("only numbers can wave");
            timeline.wave = {.amount = ReadValue(*amount, Split(*amount, amount->AsText(), ' '), property, slot)};
            ReadKey(entry, "times", timeline.wave->times);
            ReadKey(entry, "phase", timeline.wave->phase);
            return timeline;
        }

        Ease ease = defaultEase;
        ReadKey(entry, "ease", ease);
        for (const Data& written : entry.AsMap()) {
            if (written.key == "ease") continue;
            Timeline::Key key{.time = ReadTime(written), .ease = ease};
            std::vector<Data> words = Split(written, written.AsText(), ' ');
            // A last word that begins with a letter is this key's ease, but a lone word is always
            // the value, as in `show` with an attachment's name.
            if (words.size() > 1 && std::isalpha(static_cast<unsigned char>(words.back().text.front()))) {
                Codec<Ease>::Read(key.ease, words.back(), {});
                words.pop_back();
            }
            // Overrides any written ease: the values are indexes, and blending from 0 to 2 would
            // pass through attachment 1.
            if (property == "show") key.ease = Ease::Step;
            key.value = ReadValue(written, words, property, slot);
            timeline.keys.push_back(key);
        }
        std::ranges::sort(timeline.keys, {}, &Timeline::Key::time);
        return timeline;
    }

    static glm::vec4 ReadValue(const Data& origin, const std::vector<Data>& words, const std::string& property,
                               const Slot* slot) {
        // A move needs two numbers, a scale takes one or two, and everything else takes exactly
        // one word.
        const bool fits =
            words.size() == 1 ? property != "move" : words.size() == 2 && (property == "move" || property == "scale");
        if (!fits) origin.Fail("'" + origin.text + "' is not a value for " + property);
        if (property == "show") return glm::vec4(static_cast<float>(AttachmentIndex(*slot, words.front())));
        if (property == "color") {
            const Color color = words.front().AsColor();
            // The colour's own opacity is dropped here; `alpha` is a property with its own
            // channel.
            return {color.r, color.g, color.b, 1};
        }
        // With a single word, front and back are the same, so a scale of "2" becomes 2, 2.
        return {words.front().AsFloat(), words.back().AsFloat(), 0, 0};
    }

    const SkeletonData& skeleton;
    const Data& source;
    Animation animation;
    Ease defaultEase = Ease::InOutSine;
    float lastKeyTime = 0;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Read(const Data& file) {
    Sections sections;
    sections.Add(file);

    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->mix = sections.mix.value_or(skeleton->mix);
    // Must be there before any bone is read: `ReadBone` overwrites index 0 for "root" and uses it
    // as the default parent.
    skeleton->bones.push_back({.name = "root"});
    // Bones, slots and animations are read in this order because each refers by index to those
    // before it.
    for (const Data& entry : sections.bones) ReadBone(*skeleton, entry);
    for (const Data& entry : sections.slots) skeleton->slots.push_back(ReadSlot(*skeleton, entry));
    for (const Data& entry : sections.animations) {
        Animation animation = AnimationReader(*skeleton, entry).Read();
        // A later version takes over the inherited one's position. Animations that copied the
        // earlier version through `like` keep what they copied.
        if (Animation* inherited = skeleton->FindAnimation(entry.key)) {
            *inherited = std::move(animation);
        } else {
            skeleton->animations.push_back(std::move(animation));
        }
    }
    return skeleton;
}

}  // namespace engine
