// A child's whole day with the app: from the intro through every game on the island by its hint alone, back to the
// island after each, and a second start of the app that finds them all finished. The two tests run as two processes,
// one after the other, on one data folder (see CMakeLists.txt).
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/scene/World.h"
#include "play/Lap.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

drive::Options OnTheLapsFolder() {
    const char* folder = std::getenv("ORVEL_LAP_DATA");
    if (!folder) throw std::runtime_error("ORVEL_LAP_DATA names the data folder that both runs share");
    drive::Options options;  // no scene: the app starts at its intro
    options.engine.dataFolder = folder;
    options.engine.screenWidth = 1920;
    options.engine.screenHeight = 1080;
    return options;
}

TEST(Lap, FromTheIntroThroughEveryGameByItsHintBackToTheIslandEachTime) {
    const drive::Options options = OnTheLapsFolder();
    std::filesystem::remove_all(options.engine.dataFolder);
    drive::Driver app(options);
    ASSERT_TRUE(play::GoToIsland(app));
    const std::vector<std::string> games = play::IslandGames(app);
    ASSERT_THAT(games, SizeIs(30));
    for (const std::string& game : games) {
        EXPECT_TRUE(engine::World::HasScene(game)) << game;
        EXPECT_FALSE(play::IslandShowsFinished(game)) << game;
    }
    EXPECT_THAT(app.TakeErrors(), IsEmpty());

    EXPECT_THAT(play::PlayLap(app), IsEmpty());
}

TEST(Lap, TheNextStartFindsEveryGameFinished) {
    drive::Driver app(OnTheLapsFolder());
    ASSERT_TRUE(play::GoToIsland(app));
    const std::vector<std::string> games = play::IslandGames(app);
    ASSERT_THAT(games, SizeIs(30));
    for (const std::string& game : games) EXPECT_TRUE(play::IslandShowsFinished(game)) << game;
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

}  // namespace
