/*
 * Turns YAML settings into a Config by means of small reader functions, each bound to one field.
 * Section looks up every key of a map and hands its entry to that key's reader, which may be
 * another Section, so nested maps need no code of their own. Fields that the file does not mention
 * keep the defaults of Config. The two public functions that deal with folders share one rule for
 * finding them.
 */
#include "app/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Data.h"
#include "engine/storage/Files.h"

namespace app {
namespace {

using engine::Config;
using engine::Data;
using engine::Platform;
using engine::Store;

using Reader = std::function<void(const Data&)>;
template <class T>
using Choices = std::map<std::string, T>;

// FailUnknown must not return, since nothing follows it that could give a result. It is handed the
// permitted names, in the map's sorted order.
template <class T>
const T& Choose(const Choices<T>& choices, const std::string& name, const Data& where, std::string_view what) {
    const auto found = choices.find(name);
    if (found != choices.end()) return found->second;
    std::vector<std::string> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    where.FailUnknown(what, name, names);
}

Reader Section(Choices<Reader> readers) {
    return [readers = std::move(readers)](const Data& data) {
        // A section without content, such as a bare "servers:", changes nothing and so keeps its
        // defaults.
        if (data.IsNull()) return;
        for (const Data& entry : data.AsMap()) Choose(readers, entry.key, entry, "setting")(entry);
    };
}

// The reader keeps a reference to the field but its own copy of the choices, so the field must
// outlive the reader.
template <class T>
Reader OneOf(T& value, Choices<T> choices) {
    return [&value, choices](const Data& data) { value = Choose(choices, data.AsText(), data, data.key); };
}

Reader Flag(bool& value) {
    return [&value](const Data& data) { value = data.AsBool(); };
}

Reader Text(std::string& value) {
    // An entry left empty clears the text, where an absent one would leave the default.
    return [&value](const Data& data) { value = data.IsNull() ? "" : data.AsText(); };
}

/// A scheme and host, kept without a closing "/" so that paths can be appended.
Reader Host(std::string& value) {
    return [&value](const Data& data) {
        Text(value)(data);
        // An empty address is allowed and skips the checks.
        if (value.empty()) return;
        while (value.ends_with('/')) value.pop_back();
        const bool web = value.starts_with("http://") || value.starts_with("https://");
        if (!web || value.find_first_of(" \t\n?#") != std::string::npos) {
            data.Fail("expected a scheme and host, such as https://www.example.org");
        }
    };
}

// Takes the variable's folder only when it is an absolute path, and otherwise builds on HOME. With
// XDG_CONFIG_HOME unset and HOME=/home/me, ".config" gives /home/me/.config/orvel; without HOME
// the result is relative to the working directory.
std::string UserFolder(const char* variable, const char* belowHome) {
    const char* folder = std::getenv(variable);
    if (folder && folder[0] == '/') return std::string(folder) + "/orvel";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/" + belowHome + "/orvel";
}

}  // namespace

Config ParseSettings(const std::string& yaml, const std::string& fileName) {
    Config config;
    // The readers refer to fields of the local config, so they must be run before this function
    // returns. A new setting needs an entry here, or its key is refused as unknown.
    const Reader read = Section({
        {"platform",
         OneOf(config.platform, {{"android", Platform::Android}, {"ios", Platform::Ios}, {"other", Platform::Other}})},
        {"store",
         OneOf(config.store, {{"google-play", Store::GooglePlay}, {"amazon", Store::Amazon}, {"other", Store::Other}})},
        {"editor", Flag(config.editor)},
        {"intro", OneOf(config.intro, {{"plain", Config::Intro::Plain}, {"bundle", Config::Intro::Bundle}})},
        {"season", Text(config.season)},
        {"send_statistics", Flag(config.sendStatistics)},
        {"servers", Section({{"content", Host(config.servers.content)},
                             {"shelf", Host(config.servers.shelf)},
                             {"version", Host(config.servers.version)},
                             {"statistics", Host(config.servers.statistics)},
                             {"experiments", Host(config.servers.experiments)}})},
        {"site", Host(config.contact.site)},
        {"support", Text(config.contact.support)},
        {"amazon_site", Host(config.amazonContact.site)},
        {"amazon_support", Text(config.amazonContact.support)},
        {"store_links", Section({{"google-play", Text(config.storeLinks.googlePlay)},
                                 {"amazon", Text(config.storeLinks.amazon)},
                                 {"ios", Text(config.storeLinks.ios)}})},
    });
    read(Data::Parse(yaml, fileName));
    return config;
}

Config LoadSettings(const std::string& path) {
    const std::string file = path.empty() ? UserFolder("XDG_CONFIG_HOME", ".config") + "/config.yaml" : path;
    // Only the user's own file may be absent. A path that was asked for must be readable, and so
    // must the user's file once it exists.
    if (path.empty() && !engine::files::Exists(file)) return {};
    const auto text = engine::files::Read(file);
    if (!text) throw engine::DataError(file + ": the settings file cannot be read");
    return ParseSettings(*text, file);
}

std::string DefaultDataDirectory() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace app
