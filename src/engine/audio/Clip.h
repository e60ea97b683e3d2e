// A sound or a tune. Loading one reads only its length; it is decoded while it is heard.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Clip {
    /// By its name in the sound index ("click", "music/Game3") or in clip-aliases.yaml; null for an unknown one.
    static std::shared_ptr<Clip> Load(const std::string& name);
    static std::vector<std::string> Names();

    /// The name without its folders.
    std::string ShortName() const { return name.substr(name.find_last_of('/') + 1); }

    std::string name;
    float seconds = 0;
    std::string file;  // full path
};

}  // namespace engine
