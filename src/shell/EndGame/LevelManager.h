// The names of the scenes that the app loads, and of the thirty games in their order on the island.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace SceneNames {
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kClearScene = "ClearScene";
inline constexpr const char* kShelfScene = "ShelfScene";
inline constexpr const char* kForParents = "ForParents";
}  // namespace SceneNames

class LevelManager {
public:
    static constexpr int kGames = 30;
    /// "Game1" to "Game30".
    static const std::vector<std::string>& BuildInEpisodes();
    /// Each game's name, with a list that is empty for every one of them.
    static std::map<std::string, std::vector<std::string>>& s_gamesDictionary();
};

/// Carries text from one scene to the next; nothing uses it yet.
struct SceneInformation {
    inline static std::string CrossSceneInformation;
};
