// The maker's other apps as the shelf server lists them, and the two small files that lead to that list.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel::MoreApps {

/// One app of the catalogue. Entries are shared: the same one sits in every list of the catalogue at once, so a score
/// written to it is seen through all of them.
struct ShelfItemInfo {
    std::string bundleId;
    std::string title;
    std::string description;
    std::string featured_title;
    std::string featured_description;
    std::string icon;    // file name under the pictures' base address
    std::string banner;  // likewise
    std::string url;     // the app's store page
    int32_t serverDefinedScore = 0;
    int32_t score = -1;
    std::vector<std::string> countries;  // empty: offered everywhere
};

using ShelfEntry = std::shared_ptr<ShelfItemInfo>;

/// Names the current content, and where it and its pictures lie.
struct MetaJson {
    std::string md5;
    std::string root;
    std::string data;
};

struct ContentJson {
    std::string badge;
    std::vector<ShelfEntry> apps;            // a null member stays null
    std::map<std::string, std::string> md5;  // never filled: nothing reads it
};

/// Members are matched to fields by name; unknown members are ignored and a missing one keeps the field's initial
/// value. Throws `std::runtime_error` for text that is not JSON, and for a member of the wrong kind.
template <class T>
T ParseJson(std::string_view text);

template <>
MetaJson ParseJson<MetaJson>(std::string_view text);
template <>
ContentJson ParseJson<ContentJson>(std::string_view text);
template <>
ShelfItemInfo ParseJson<ShelfItemInfo>(std::string_view text);

}  // namespace Orvel::MoreApps
