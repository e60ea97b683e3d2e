#include <gmock/gmock.h>

#include "drive/Driver.h"

using namespace engine;

namespace {

/// The app from its start with one seed, through the same touches, photographed along the way as PNG files.
std::vector<std::string> Play(uint32_t seed) {
    drive::Options options;
    options.engine.seed = seed;
    options.engine.screenWidth = 1280;
    options.engine.screenHeight = 720;
    drive::Driver app(options);
    std::vector<std::string> shots;
    app.Wait(4.5);
    shots.push_back(app.Shot().EncodePng());
    app.Tap(app.Find("/Start/Canvas/Orvel").rect.center());
    app.Tap(app.Find("Tilly").rect.center());
    app.Wait(0.7);
    shots.push_back(app.Shot().EncodePng());
    app.Tap(app.Find("/Start/Canvas/Play").rect.center());
    app.Wait(1.5);
    app.Drag({1000, 360}, {300, 360}, 0.3);
    app.Wait(0.6);
    shots.push_back(app.Shot().EncodePng());
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    return shots;
}

}  // namespace

TEST(Replay, TheSameSeedAndTouchesGiveTheSameScreensByteForByte) {
    const std::vector<std::string> first = Play(7), again = Play(7);
    ASSERT_EQ(first.size(), again.size());
    for (size_t shot = 0; shot < first.size(); ++shot) EXPECT_TRUE(first[shot] == again[shot]) << "shot " << shot;
    // The shots are worth comparing: the screens differ along the way.
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
}
