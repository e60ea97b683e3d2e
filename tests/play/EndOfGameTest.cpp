#include <gmock/gmock.h>

#include "engine/storage/Prefs.h"
#include "play/HintPlayer.h"

namespace {

using testing::IsEmpty;

TEST(EndOfGameTest, AGamePlayedByItsHintEndsWithThreeTapsAndStaysFinishedInTheNextRun) {
    drive::Driver app({.scene = "Game16"});
    ASSERT_TRUE(play::PlayByHints(app, 300));
    app.Wait(1.5);  // the fireworks begin
    for (int tap = 0; tap < 3; ++tap) {
        app.Tap({960, 700});
        app.Wait(0.4);
    }
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 6)) << "by the clearing scene";
    app.Frames(2);
    // The island has shown the game's finished look once, and says so.
    EXPECT_EQ(engine::Prefs::Get().GetInt("finish_Game16"), 2);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());

    app.Restart();
    EXPECT_EQ(engine::Prefs::Get().GetInt("finish_Game16"), 2);
}

}  // namespace
