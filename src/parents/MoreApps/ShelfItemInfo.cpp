/*
 * Reads JSON texts into the shelf's structs and checks the kind of every member it reads. A
 * `ParseJson` specialisation gets its object from `ParseObject` and passes it to the `Read`
 * overloads, which the compiler picks by the field's type. A missing or null member leaves the
 * field as it was, while a wrong kind throws and ends the whole parse.
 */
#include "parents/MoreApps/ShelfItemInfo.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace Orvel::MoreApps {

namespace {

using nlohmann::json;

json ParseObject(std::string_view text) {
    // The `false` turns off the library's own exceptions. Bad text comes back as a discarded
    // value, which the next line turns into the promised `std::runtime_error`.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error("not JSON");
    if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
    return parsed;
}

/// The member, or null when it is missing or null.
const json* Member(const json& object, const char* name) {
    const auto found = object.find(name);
    // The pointer leads into `object`, so it is valid only as long as the parsed document lives.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

[[noreturn]] void WrongKind(const char* name, const char* kind) {
    throw std::runtime_error(std::string("\"") + name + "\" is not " + kind);
}

void Read(const json& object, const char* name, std::string& field) {
    const json* member = Member(object, name);
    if (!member) return;
    if (!member->is_string()) WrongKind(name, "text");
    field = member->get<std::string>();
}

void Read(const json& object, const char* name, int32_t& field) {
    const json* member = Member(object, name);
    if (!member) return;
    // Refuses fractions, and 5.0 too, since the library stores that as a floating-point number.
    if (!member->is_number_integer()) WrongKind(name, "a whole number");
    // Read at 64 bits first, so that 3000000000 is refused by the range check instead of wrapping
    // to a negative score.
    const int64_t value = member->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        WrongKind(name, "a 32-bit number");
    }
    field = static_cast<int32_t>(value);
}

void Read(const json& object, const char* name, std::vector<std::string>& field) {
    const json* member = Member(object, name);
    if (!member) return;
    if (!member->is_array()) WrongKind(name, "a list");
    // Cleared only once the member is known to be a list: an empty list empties the field, a
    // missing one keeps it.
    field.clear();
    for (const json& item : *member) {
        if (!item.is_string()) WrongKind(name, "a list of texts");
        field.push_back(item.get<std::string>());
    }
}

// No member is required. An entry without an id gets an empty `bundleId`, and one without a score
// keeps -1.
ShelfItemInfo EntryFrom(const json& object) {
    ShelfItemInfo entry;
    Read(object, "bundleId", entry.bundleId);
    Read(object, "title", entry.title);
    Read(object, "description", entry.description);
    Read(object, "featured_title", entry.featured_title);
    Read(object, "featured_description", entry.featured_description);
    Read(object, "icon", entry.icon);
    Read(object, "banner", entry.banner);
    Read(object, "url", entry.url);
    Read(object, "serverDefinedScore", entry.serverDefinedScore);
    Read(object, "score", entry.score);
    Read(object, "countries", entry.countries);
    return entry;
}

}  // namespace

template <>
MetaJson ParseJson<MetaJson>(std::string_view text) {
    const json object = ParseObject(text);
    MetaJson meta;
    Read(object, "md5", meta.md5);
    Read(object, "root", meta.root);
    Read(object, "data", meta.data);
    return meta;
}

template <>
ShelfItemInfo ParseJson<ShelfItemInfo>(std::string_view text) {
    return EntryFrom(ParseObject(text));
}

template <>
ContentJson ParseJson<ContentJson>(std::string_view text) {
    const json object = ParseObject(text);
    ContentJson content;
    Read(object, "badge", content.badge);
    if (const json* apps = Member(object, "apps")) {
        if (!apps->is_array()) WrongKind("apps", "a list");
        for (const json& item : *apps) {
            // The null keeps its place in the list, so readers of `apps` have to test an entry
            // before using it.
            if (item.is_null()) {
                content.apps.push_back(nullptr);
            } else if (item.is_object()) {
                content.apps.push_back(std::make_shared<ShelfItemInfo>(EntryFrom(item)));
            } else {
                // One item of a wrong kind rejects the whole content, not just that app.
                WrongKind("apps", "a list of apps");
            }
        }
    }
    return content;
}

}  // namespace Orvel::MoreApps
