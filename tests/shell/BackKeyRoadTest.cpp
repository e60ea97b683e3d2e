/*
 * Starts the whole app afresh for each chosen moment, presses the back key there, and demands that
 * a few seconds later the main menu is up, with nothing over it and no errors reported. One test
 * probes the intro, the other a game before and after its end pop-up. Both close with the same
 * look at the transition's overlay image, reached through the singleton.
 */
#include <gmock/gmock.h>

#include "core/SceneTransition/SceneTransition.h"
#include "drive/Driver.h"
#include "engine/base/BuildInfo.h"

namespace {

using testing::IsEmpty;

/// Nothing covers the screen or holds back touches.
void ExpectOpenScreen(drive::Driver& app) {
    const auto& overlay = CoreUtils::SceneTransition::_instance().imageForTransition();
    EXPECT_LT(overlay.color.a, 0.01f);
    // A fully transparent image can still catch touches, so the alpha check alone would not prove
    // the menu usable.
    EXPECT_FALSE(overlay.raycastTarget);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(BackKeyRoadTest, AtAnyMomentOfTheIntroTheAppStillReachesAnOpenMenu) {
    for (const double moment : {0.2, 1.0, 2.0, 2.3, 2.6, 2.9, 3.4, 4.5}) {
        SCOPED_TRACE(moment);
        drive::Driver app;
        app.Wait(moment);
        app.Back();
        app.Wait(5);
        EXPECT_EQ(app.scene(), "MainMenu");
        ExpectOpenScreen(app);
    }
}

TEST(BackKeyRoadTest, AtAnyMomentOfAGameAndItsEndTheAppComesBackToAnOpenMenu) {
    struct Moment {
        bool finished;   // after the end pop-up has come
        int taps;        // on the pop-up
        double seconds;  // then waited before the key
    };
    // Three taps send the pop-up on its way out, so the last four rows press the key between 0.5
    // and 3.2 seconds into leaving.
    const Moment moments[] = {{false, 0, 0},  {false, 0, 0.35}, {false, 0, 1.5}, {true, 0, 0.1}, {true, 1, 0.5},
                              {true, 3, 0.5}, {true, 3, 2.45},  {true, 3, 2.6},  {true, 3, 3.2}};
    for (const auto& moment : moments) {
        SCOPED_TRACE(testing::Message() << moment.finished << " " << moment.taps << " " << moment.seconds);
        drive::Options options;
        options.engine.assetFolders = {engine::build::AssetsFolder(), engine::build::TestAssetsFolder()};
        options.scene = "EndGameTest";
        drive::Driver app(options);
        if (moment.finished) {
            app.Wait(1);
            app.Tap(app.Find("Finish").rect.center());
            app.Wait(0.5);
        }
        for (int tap = 0; tap < moment.taps; ++tap) app.Tap({960, 540});
        app.Wait(moment.seconds);
        app.Back();
        app.Wait(6);
        EXPECT_EQ(app.scene(), "MainMenu");
        ExpectOpenScreen(app);
    }
}

}  // namespace
