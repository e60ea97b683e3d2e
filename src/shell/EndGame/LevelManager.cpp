/*
 * Builds the list of game names once, on first use, and refills the dictionary from it whenever
 * that is found empty.
 */
#include "shell/EndGame/LevelManager.h"

#include "engine/base/Service.h"

namespace {

std::vector<std::string> MakeEpisodes() {
    std::vector<std::string> names;
    for (int game = 1; game <= LevelManager::kGames; ++game) names.push_back("Game" + std::to_string(game));
    return names;
}

}  // namespace

const std::vector<std::string>& LevelManager::BuildInEpisodes() {
    static const std::vector<std::string> episodes = MakeEpisodes();
    return episodes;
}

std::map<std::string, std::vector<std::string>>& LevelManager::s_gamesDictionary() {
    static engine::Global<std::map<std::string, std::vector<std::string>>> games;
    if (games->empty()) {
        // Indexing alone inserts the name with an empty list. The map sorts by text, so "Game10"
        // comes before "Game2"; BuildInEpisodes keeps the numeric order.
        for (const auto& name : BuildInEpisodes()) (*games)[name];
    }
    return *games;
}
