// The long soak: every game and the parents' and menu scenes, mashed with many seeds, the back key, pausing and
// resuming and turning the screen mixed in, with the stand-in maker server answering every request. Nothing may be
// logged as an error, and the back key must still lead out of the scene at the end. Too long for every change; see
// docs/soak.md for its command. ORVEL_SOAK_SEEDS sets the number of seeds (50).
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/base/BuildInfo.h"
#include "maker-server/MakerServer.h"
#include "play/HintPlayer.h"

namespace {

using testing::IsEmpty;

struct Screen {
    int width, height;
};

const Screen kScreens[] = {{1280, 1024}, {2048, 1536}, {1920, 1080}, {2400, 1080}};

/// Every game that exists, then the menu, the parents' area and both shelves.
std::vector<std::string> Places() {
    std::vector<std::string> places;
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(engine::build::AssetsFolder()) + "/scenes")) {
        const std::string name = file.path().stem().string();
        if (name.starts_with("Game")) places.push_back(name);
    }
    std::ranges::sort(places);
    for (const char* scene : {"MainMenu", "ForParents", "ShelfScene", "ParentsShelf"}) places.emplace_back(scene);
    return places;
}

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

class Soak : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { server = new maker::MakerServer(maker::MakerServer::DefaultSite()); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    inline static maker::MakerServer* server = nullptr;
};

TEST_P(Soak, HoldsUpUnderMashingBackPauseAndTurning) {
    const std::string& place = GetParam();
    const int first = Setting("ORVEL_SOAK_FIRST_SEED", 1);
    for (int seed = first; seed < first + Setting("ORVEL_SOAK_SEEDS", 50); ++seed) {
        const Screen screen = kScreens[seed % std::size(kScreens)];
        SCOPED_TRACE(testing::Message() << "seed " << seed << " at " << screen.width << "x" << screen.height);
        drive::Options options;
        options.scene = place;
        options.engine.screenWidth = screen.width;
        options.engine.screenHeight = screen.height;
        options.engine.seed = seed;
        for (std::string* address : {&options.engine.config.servers.content, &options.engine.config.servers.shelf,
                                     &options.engine.config.servers.version, &options.engine.config.servers.statistics,
                                     &options.engine.config.servers.experiments}) {
            *address = server->Url();
        }
        drive::Driver app(options);
        ASSERT_EQ(app.scene(), place);
        server->TakeRequests();

        std::mt19937 chance(seed);
        auto roll = [&] { return std::uniform_real_distribution<float>(0, 1)(chance); };
        for (int round = 0; round < 6 && app.scene() == place && !play::GameHasEnded(app); ++round) {
            play::Mash(app, {float(screen.width), float(screen.height)}, 1 + 4 * roll(), seed * 100 + round);
            const float what = roll();
            if (what < 0.3f) {
                app.Pause();
                app.Wait(3 * roll());
                app.Resume();
            } else if (what < 0.4f) {
                app.Rotate();
            } else if (what < 0.5f && place != "MainMenu") {
                app.Back();
                app.Wait(roll());
            }
            ASSERT_THAT(app.TakeErrors(), IsEmpty()) << "round " << round;
        }
        // Whatever it was doing, the back key still leads out of it, once it has closed what is open over it (the
        // gate, a pop-up).
        for (int press = 0; press < 3 && app.scene() == place && place != "MainMenu" && !play::GameHasEnded(app);
             ++press) {
            app.Back();
            app.Wait(3);
        }
        if (place != "MainMenu" && !play::GameHasEnded(app)) {
            EXPECT_NE(app.scene(), place) << "the back key no longer leads out";
        }
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Soak, testing::ValuesIn(Places()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
