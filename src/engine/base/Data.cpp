/*
 * Turns YAML text into a tree of `Data` and reads typed values out of it. The parsed nodes are
 * copied once, each with its file and line, so that a reader asking for the wrong type much later
 * can still name the place. The typed readers build on one another: numbers go through `AsText`,
 * vectors through `AsList` and `AsFloat`, and the innermost check that fails reports its own line.
 */
#include "engine/base/Data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/Assets.h"

namespace engine {
namespace {

// An alias may lead back into itself, or multiply a small file without bound.
constexpr int kDeepestNesting = 100;
constexpr int kMostValues = 500'000;
constexpr size_t kMostChoicesShown = 40;

// `depth` belongs to one branch, while `count` is shared by the whole tree. A null node matches no
// branch below and keeps the default kind.
Data Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth, int& count) {
    Data data{.file = file, .line = node.Mark().line + 1};
    // Checked before the children are visited, so an alias that leads into itself ends at depth
    // 101 instead of exhausting the stack.
    if (depth > kDeepestNesting || ++count > kMostValues) data.Fail("too large or too deeply nested");
    if (node.IsScalar()) {
        data.kind = Data::Kind::Text;
        data.text = node.Scalar();
    } else if (node.IsSequence()) {
        data.kind = Data::Kind::List;
        for (const auto& item : node) data.items.push_back(Convert(item, file, depth + 1, count));
    } else if (node.IsMap()) {
        // Set before the loop because the check for duplicates uses `Find`, which gives null
        // unless the kind is `Map`.
        data.kind = Data::Kind::Map;
        for (const auto& pair : node) {
            Data entry = Convert(pair.second, file, depth + 1, count);
            entry.key = pair.first.Scalar();
            // The value may begin on a later line than its key, and messages should point at the
            // key.
            entry.line = pair.first.Mark().line + 1;
            if (data.Find(entry.key)) entry.Fail("'" + entry.key + "' is given twice");
            data.items.push_back(std::move(entry));
        }
    }
    return data;
}

// The number must take up the whole text: "12px" fails, and so does "1.5" read as an integer. A
// leading space or plus sign and a value out of range fail too.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end();
}

}  // namespace

Data Data::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        int count = 0;
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(fileName), 0, count);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Data Data::Load(const std::string& assetFile) {
    const auto text = Assets::Get().ReadText(assetFile);
    if (!text) throw DataError(assetFile + ": no such file");
    return Parse(*text, assetFile);
}

const Data* Data::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Data::key);
    // Without the test of the kind, an empty name could match an item of a list, which has no key.
    return IsMap() && found != items.end() ? &*found : nullptr;
}

Data* Data::Find(std::string_view name) {
    return const_cast<Data*>(std::as_const(*this).Find(name));
}

const std::string& Data::AsText() const {
    if (!IsText()) Fail("expected a single value");
    return text;
}

float Data::AsFloat() const {
    float number = 0;
    // `from_chars` accepts "inf" and "nan", hence the second test.
    if (!ParseWhole(AsText(), number) || !std::isfinite(number)) Fail("expected a number, not '" + text + "'");
    return number;
}

int Data::AsInt() const {
    int number = 0;
    if (!ParseWhole(AsText(), number)) Fail("expected a whole number, not '" + text + "'");
    return number;
}

bool Data::AsBool() const {
    // `AsText` has checked the kind by the time `text` is read directly.
    if (AsText() != "true" && text != "false") FailUnknown("value", text, {"true", "false"});
    return text == "true";
}

Vec2 Data::AsVec2() const {
    // A single number fills both components.
    if (IsText()) return Vec2(AsFloat());
    if (AsList().size() != 2) Fail("expected [x, y]");
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 Data::AsVec3(float z) const {
    if (IsText()) return Vec3(AsFloat());
    // With `z` as 5, [1, 2] gives (1, 2, 5). A list of any other length but three fails in
    // `AsVec2`, and a single number fills all three components without regard to `z`.
    if (AsList().size() != 3) return {AsVec2(), z};
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

Color Data::AsColor() const {
    if (IsList() && (items.size() == 3 || items.size() == 4)) {
        // Numbers in a list are taken as they are, not divided by 255.
        return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1};
    }
    const std::string full = text.size() == 7 ? text + "ff" : text;
    uint32_t bits = 0;
    // The size is tested first, so `full[0]` exists and the eight digits just fill 32 bits. A list
    // of the wrong length also ends up here and fails.
    if (full.size() != 9 || full[0] != '#' || !ParseWhole(std::string_view(full).substr(1), bits, 16)) {
        Fail("expected a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    }
    // "#ff8000" is first completed to "#ff8000ff", which gives red 1, green 128 / 255 or about
    // 0.5, blue 0 and alpha 1.
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

const std::vector<Data>& Data::AsList() const {
    // Null passes as an empty list, so a key may be left without a value.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Data>& Data::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of names to values");
    return items;
}

std::string Data::Where() const {
    return fmt::format("{}:{}", file ? *file : "(code)", line);
}

void Data::Fail(const std::string& reason) const {
    throw DataError(Where() + ": " + reason);
}

void Data::FailUnknown(std::string_view what, std::string_view name, const std::vector<std::string>& choices) const {
    std::vector<std::string> shown = choices;
    std::erase(shown, "");
    const bool tooMany = shown.size() > kMostChoicesShown;
    if (tooMany) {
        // Keep those that begin most like the name.
        std::ranges::stable_sort(shown, std::greater(), [name](const std::string& choice) {
            // Sorts by the length of the shared beginning, longest first. For "Buton", "Button"
            // scores 3 and "Box" scores 1; equal scores keep their given order.
            return std::ranges::mismatch(choice, name).in1 - choice.begin();
        });
        shown.resize(kMostChoicesShown);
    }
    Fail(fmt::format("unknown {} '{}' (choices: {}{})", what, name, fmt::join(shown, ", "), tooMany ? ", ..." : ""));
}

}  // namespace engine
