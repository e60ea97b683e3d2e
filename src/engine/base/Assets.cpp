/*
 * Resolves relative names against the mounted folders and lets go of cached assets that are no
 * longer in use. Finding a file goes from the last folder back to the first, while the name
 * queries look through the folders in order. A folder that does not exist counts as empty.
 */
#include "engine/base/Assets.h"

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

std::string Assets::Find(const std::string& file) const {
    const fs::path relative = fs::path(file).lexically_normal();
    // Tested after normalising: "a/../b.txt" passes as "b.txt", while "a/../../b.txt" becomes
    // "../b.txt" and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    std::error_code ignored;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (fs::is_regular_file(*root / relative, ignored)) return *root / relative;
    }
    return {};
}

std::optional<std::string> Assets::ReadText(const std::string& file) const {
    std::ifstream stream(Find(file), std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

bool Assets::Exists(const std::string& name) const {
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return false;
    std::error_code ignored;
    for (const fs::path root : roots) {
        for (const auto& entry : fs::directory_iterator((root / relative).parent_path(), ignored)) {
            // The stem lacks only the last extension, so "sun.atlas.png" does not answer to "sun".
            if (entry.is_regular_file(ignored) && entry.path().stem() == relative.filename()) return true;
        }
    }
    return false;
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) const {
    // The set both sorts the names and merges those found in several folders.
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            // `extension` needs its dot, as in ".yaml".
            if (entry.path().extension() != extension) continue;
            names.insert(entry.path().lexically_relative(root / folder).replace_extension());
        }
    }
    return {names.begin(), names.end()};
}

void Assets::ReleaseUnused() {
    // One asset may be the last holder of another.
    size_t released = 0;
    // A count of 1 means that only `loaded` holds the asset. Dropping one can bring another down
    // to 1, so the passes go on until one releases nothing. Assets in `kept` have a second holder
    // and stay.
    for (size_t now; (now = std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }));) {
        released += now;
    }
#ifdef __GLIBC__
    // Pictures are large and come and go by the scene; without this the memory they leave stays with the process.
    if (released > 0) malloc_trim(0);
#endif
}

}  // namespace engine
