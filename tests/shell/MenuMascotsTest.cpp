/*
 * Runs the whole app under a driver and checks the moving figures of the menu's start screen from
 * outside: by their rectangles, the number of objects with a component, the sounds played and the
 * share of pixels that changed. Every test starts its own app, waits until the start screen is at
 * rest and measures there the position that later ones are compared with. TakeSounds hands over
 * what has gathered since the last call, so the order of those calls decides which tap a sound is
 * credited to.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "support/Shots.h"

using namespace engine;

namespace {

// At a height of 1080 the factor height / 1080 is 1, so the tests on this screen can give
// distances in plain pixels.
drive::Options Wide() {
    drive::Options options;
    options.engine.screenWidth = 2400;
    options.engine.screenHeight = 1080;
    return options;
}

/// Waits for the menu's start screen after the app's start.
void ReachStartScreen(drive::Driver& app) {
    app.Wait(4);
    // Throws away the sounds of the start, so that later checks see only what came after it.
    app.TakeSounds();
}

size_t Count(const drive::Driver& app, const std::string& component) {
    return app.Objects(component).size();
}

// Screen y grows downwards: a smaller value means the figure has risen.
float Top(const drive::Driver& app, const std::string& path) {
    return app.Find(path).rect.min.y;
}

}  // namespace

TEST(MenuMascots, OrvelDropsABagATapThenFliesOffAndComesBackWithNewOnes) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Options options;
        options.engine.screenWidth = width;
        options.engine.screenHeight = height;
        drive::Driver app(options);
        ReachStartScreen(app);
        ASSERT_EQ(Count(app, "OrvelBag"), 3u);
        const float home = Top(app, "Orvel");
        // Distances are laid out for a height of 1080. At 768 a unit is about 0.71 pixels, so a
        // lift of 150 units is about 107 pixels.
        const float unit = static_cast<float>(height) / 1080;
        const auto tapHim = [&] {
            // The point is worked out anew for each tap, since every lift moves him and his bags.
            app.Tap(app.Find("/Start/Canvas/Orvel/RightBag").rect.center() - Vec2(0, 150 * unit));
        };

        // Each of the first two taps drops a bag out of the screen's bottom and lifts him.
        for (size_t tap = 1; tap <= 2; ++tap) {
            tapHim();
            app.Wait(1.6);
            EXPECT_EQ(Count(app, "OrvelBag"), 3 - tap);
        }
        // Two lifts make 300 units; the bound of 250 leaves some slack.
        EXPECT_LT(Top(app, "Orvel"), home - 250 * unit) << "two lifts of 150 units";
        EXPECT_THAT(app.TakeSounds(), testing::IsSupersetOf({"pop", "orvel-joy"}));

        // The third sends him off the top, still drawn as he climbs; he is gone once no corner of him is in sight.
        tapHim();
        EXPECT_THAT(app.TakeSounds(), testing::Contains("whoosh"));
        // Taken right after the tap, so that the place he reaches a quarter of a second later
        // still shows what was there before him.
        const Bitmap before = app.Shot();
        app.Wait(0.25);
        const Rect climbing = app.Find("Orvel").rect;
        EXPECT_GT(ShareChanged(app.Shot(), before, climbing), 0.3) << "he is drawn as he climbs";
        app.Wait(1.75);
        EXPECT_EQ(Count(app, "OrvelController"), 0u);
        // The screen without him is the reference for all the drawing checks below, so it has to
        // be taken while he is away.
        const Bitmap empty = app.Shot();

        // He floats back up from below with three new bags, drawn all the way, and takes taps again once he has
        // landed.
        ASSERT_TRUE(app.WaitUntil([&] { return Count(app, "OrvelController") == 1; }, 3));
        // He must be caught in mid-flight here: below his resting place, yet already in the upper
        // 60 percent of the screen.
        app.Wait(1.5);
        const drive::SeenObject rising = app.Find("Orvel");
        EXPECT_GT(rising.rect.min.y, home + 20 * unit);
        EXPECT_LT(rising.rect.min.y, static_cast<float>(height) * 0.6f);
        EXPECT_GT(ShareChanged(app.Shot(), empty, rising.rect), 0.3) << "his balloon and he are drawn while he rises";
        EXPECT_EQ(Count(app, "OrvelBag"), 3u);
        EXPECT_THAT(app.TakeSounds(), testing::Contains("appear"));
        app.Wait(3);
        EXPECT_NEAR(Top(app, "Orvel"), home, 1);
        const Rect landed = app.Find("Orvel").rect;
        EXPECT_GT(ShareChanged(app.Shot(), empty, landed), 0.3) << "he is drawn where he landed";
        for (const char* bag : {"LeftBag", "MiddleBag", "RightBag"}) {
            EXPECT_GT(ShareChanged(app.Shot(), empty, app.Find(bag).rect), 0.3) << bag << " is drawn again";
        }
        // The count starts afresh with the new bags: this tap leaves two, like the very first one.
        tapHim();
        app.Wait(0.6);
        EXPECT_EQ(Count(app, "OrvelBag"), 2u);
        EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    }
}

TEST(MenuMascots, TillyHopsAndTheFarBalloonBobsOnceATap) {
    drive::Driver app(Wide());
    ReachStartScreen(app);
    const float tilly = Top(app, "Tilly");
    app.Tap(app.Find("Tilly").rect.center());
    app.Wait(0.3);
    EXPECT_LT(Top(app, "Tilly"), tilly - 3) << "she rises during her tap animation";
    EXPECT_THAT(app.TakeSounds(), testing::Contains("tilly-giggle"));
    app.Wait(3);
    EXPECT_NEAR(Top(app, "Tilly"), tilly, 0.5) << "and comes back down";

    const float balloon = Top(app, "Balloon");
    app.Tap(app.Find("Balloon").rect.center());
    app.Wait(0.5);
    app.Tap(app.Find("Balloon").rect.center());  // ignored while it bobs
    app.Wait(0.5);
    EXPECT_LT(Top(app, "Balloon"), balloon - 20);
    // The list must match exactly: two taps half a second apart give one sound, which shows that
    // the second was ignored. Contains would also accept two.
    EXPECT_THAT(app.TakeSounds(), testing::ElementsAre("boing"));
    app.Wait(1.2);
    EXPECT_NEAR(Top(app, "Balloon"), balloon, 0.5);
    app.Tap(app.Find("Balloon").rect.center());
    EXPECT_THAT(app.TakeSounds(), testing::ElementsAre("boing")) << "it answers again once it has landed";
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST(MenuMascots, CloudsDriftToAndFroBetweenTheirMarkers) {
    drive::Driver app(Wide());
    ReachStartScreen(app);
    for (const char* name : {"WestCloud", "NearCloud"}) {
        SCOPED_TRACE(name);
        const float start = app.Find(name).rect.center().x;
        float least = start, most = start;
        // 20 units a second over a span of about 240: a minute takes it to both ends and back.
        for (int step = 0; step < 60; ++step) {
            app.Wait(1);
            least = std::min(least, app.Find(name).rect.center().x);
            most = std::max(most, app.Find(name).rect.center().x);
        }
        // One way takes about 12 seconds, so a minute holds some two and a half round trips,
        // wherever the cloud starts. A look once a second can miss each turn by up to 10 units,
        // hence 200 and not 240.
        EXPECT_GT(most - least, 200) << "it went from one end to the other";
        EXPECT_LT(most - least, 300) << "and turned back at each";
    }
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}
