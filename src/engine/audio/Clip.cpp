/*
 * Finds clips through an index of lengths gathered from the asset folders. A load goes through the
 * asset cache: a name in the index gives a clip at once, and any other name is tried as an alias,
 * whose target is loaded under its own name. Alias and target therefore share one clip.
 */
#include "engine/audio/Clip.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Assets.h"
#include "engine/base/Data.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// The lengths of the clips of all asset folders.
struct ClipIndex {
    std::set<std::string> foldersRead;  // by name, so that a folder mounted after another was unmounted still counts
    std::map<std::string, float> seconds;
};

// Reads just the folders not seen before, so one mounted later adds its clips at the next lookup.
const std::map<std::string, float>& Lengths() {
    static Global<ClipIndex> index;
    for (const std::string& folder : Assets::Get().folders()) {
        // The folder is marked before its index is opened, so a missing or malformed index is not
        // tried again.
        if (!index->foldersRead.insert(folder).second) continue;
        const std::string path = folder + "/sound/index.json";
        std::ifstream file(path);
        if (!file) continue;
        try {
            const auto lengths = nlohmann::json::parse(file).get<std::map<std::string, float>>();
            for (const auto& [name, seconds] : lengths) index->seconds[name] = seconds;
        } catch (const nlohmann::json::exception& error) {
            LogError(path + ": " + error.what());
        }
    }
    return index->seconds;
}

/// The clip that `name` is a second name of; empty when it is none.
std::string AliasTarget(const std::string& name) {
    const std::string file = "clip-aliases.yaml";
    if (Assets::Get().Find(file).empty()) return "";
    const Data aliases = Data::Load(file);
    const Data* target = aliases.Find(name);
    // The target must itself be in the index, so an alias of an alias is not followed and `Load`
    // calls itself once at most.
    return target && Lengths().contains(target->AsText()) ? target->AsText() : "";
}

}  // namespace

std::shared_ptr<Clip> Clip::Load(const std::string& name) {
    return Assets::Get().Cached<Clip>(name, [&]() -> std::shared_ptr<Clip> {
        const auto length = Lengths().find(name);
        if (length == Lengths().end()) {
            const std::string target = AliasTarget(name);
            return target.empty() ? nullptr : Load(target);
        }
        // "click" becomes "sound/click.ogg", while "music/Game3" becomes "music/Game3.ogg".
        const std::string file = (name.starts_with("music/") ? "" : "sound/") + name + ".ogg";
        return std::make_shared<Clip>(Clip{name, length->second, Assets::Get().Find(file)});
    });
}

std::vector<std::string> Clip::Names() {
    std::vector<std::string> names;
    for (const auto& [name, seconds] : Lengths()) names.push_back(name);
    return names;
}

}  // namespace engine
