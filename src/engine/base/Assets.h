// Finds cooked assets by name and shares those in use.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

class Assets : public Service<Assets> {
public:
    /// A later folder hides an earlier one's file of the same name.
    explicit Assets(std::vector<std::string> folders) : roots(std::move(folders)) {}

    const std::vector<std::string>& folders() const { return roots; }
    void Mount(std::string folder) { roots.push_back(std::move(folder)); }
    void Unmount(const std::string& folder) { std::erase(roots, folder); }

    /// The full path of `file` ("scenes/Intro.yaml"); empty when it is missing or leads out of the folders.
    std::string Find(const std::string& file) const;
    std::optional<std::string> ReadText(const std::string& file) const;
    /// Whether an asset of any kind has this name, which leaves out the file's extension ("art/common/sun").
    bool Exists(const std::string& name) const;
    /// The sorted names of the files below `folder` that end in `extension`, without either.
    std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

    /// The `T` of this name, made by `make` (which may return null) unless it is loaded already.
    template <class T, class Make>
    std::shared_ptr<T> Cached(const std::string& name, Make make) {
        const Key key{typeid(T), name};
        if (auto found = loaded.find(key); found != loaded.end()) return std::static_pointer_cast<T>(found->second);
        std::shared_ptr<T> made = make();
        if (made) loaded[key] = made;
        return made;
    }
    /// Lets go of every asset that nobody else holds; runs after each scene change.
    void ReleaseUnused();
    /// Holds a loaded asset until the service ends, whatever scenes come and go: for a shared record that keeps
    /// what was written into it for the rest of the process.
    void Keep(std::shared_ptr<void> asset) { kept.insert(std::move(asset)); }

private:
    using Key = std::pair<std::type_index, std::string>;
    std::vector<std::string> roots;
    std::map<Key, std::shared_ptr<void>> loaded;
    std::set<std::shared_ptr<void>> kept;
};

}  // namespace engine
