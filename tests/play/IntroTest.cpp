/*
 * Opens the main menu in a fresh app at three screen shapes and taps the middle of three figures
 * in turn, each of which must lie wholly on screen and answer with its sound.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(IntroTest, EveryFigureIsOnScreenAndAnswersATapAtAnyScreenShape) {
    const std::pair<const char*, const char*> figures[] = {
        {"Orvel", "orvel-joy"}, {"Tilly", "tilly-giggle"}, {"Play", "magic"}};
    for (const auto [width, height] : {std::pair{1280, 1024}, {1920, 1080}, {2520, 1080}}) {
        SCOPED_TRACE(width);
        drive::Options options;
        options.engine.screenWidth = width;
        options.engine.screenHeight = height;
        options.scene = "MainMenu";
        drive::Driver app(options);
        app.Wait(0.5);
        EXPECT_THAT(app.TakeSounds(), Contains("music/MainMenu"));

        for (const auto& [name, sound] : figures) {
            SCOPED_TRACE(name);
            // Looked up anew for each shape, just before the tap, so no position is written into
            // the test.
            const engine::Rect area = app.Find(name).rect;
            EXPECT_TRUE(area.min.x >= 0 && area.min.y >= 0 && area.max.x <= width && area.max.y <= height);
            app.Tap(area.center());
            EXPECT_THAT(app.TakeSounds(), Contains(sound));  // the play control also clicks as it goes down
        }
        // Gives errors set off by the last tap time to appear.
        app.Wait(2);
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

}  // namespace
