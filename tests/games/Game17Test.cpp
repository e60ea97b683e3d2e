/*
 * Drives the Game17 scene through a Driver with taps and timed waits, and reads the outcome from
 * the global World and Mixer. The engine sound paces the rounds: while it plays a car is waiting
 * for a pedal, and once it stops the car has been sent off. Colours are cut out of picture names,
 * so the checks depend on how the pictures are named. Two of the tests load the scene with altered
 * text, one to play a car without a colour and one to see bad data refused.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "games/DragPlay.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

bool EngineRuns() {
    return std::ranges::count(Mixer::Get().Playing(), "engine") > 0;
}

/// "red" for the picture "Game17/pedal-red-pressed".
std::string ColourOf(const std::string& picture) {
    // In "pedal-red-pressed" the first dash is at 5, so start is 6; the next dash is at 9 and
    // three characters are taken. In "pedal-red" the second find gives npos, and substr then runs
    // to the end of the name, again "red".
    const size_t start = picture.find('-') + 1;
    return picture.substr(start, picture.find('-', start) - start);
}

std::string PedalPicture(const char* pedal) {
    return World::Get().Find(pedal)->Require<Sprite>().picture->name();
}

// An empty result means that no piece of the car's skeleton shows a "car-" picture, which the test
// of the missing paint relies on.
std::string CarColour() {
    for (const auto& piece : World::Get().Find("/Car")->Require<Skeleton>().Pieces()) {
        if (piece.picture->name().starts_with("car-")) return ColourOf(piece.picture->name());
    }
    return "";
}

TEST(Game17Test, ThePedalOfTheRoadInTheCarsColourSendsItThatWayAndTheOtherOneDoesNot) {
    drive::Driver app({.scene = "Game17"});
    std::set<std::string> colours;
    for (int car = 0; car < 3; ++car) {
        SCOPED_TRACE(car);
        ASSERT_TRUE(app.WaitUntil(EngineRuns, 10));
        const std::string left = ColourOf(PedalPicture("/LeftPedal")), right = ColourOf(PedalPicture("/RightPedal"));
        EXPECT_NE(left, right);
        colours.insert({left, right});
        const bool goesLeft = CarColour() == left;
        // Without this check a car matching neither pedal would be taken for one that goes right.
        ASSERT_TRUE(goesLeft || CarColour() == right);
        const char* wanted = goesLeft ? "/LeftPedal" : "/RightPedal";
        const char* other = goesLeft ? "/RightPedal" : "/LeftPedal";
        app.TakeSounds();

        // The other road's pedal goes down, the car shakes and stays, and presses wait until it is done.
        app.Tap(app.Find(other).rect.center());
        EXPECT_EQ(PedalPicture(other), "pedal-" + ColourOf(PedalPicture(other)) + "-pressed");
        app.Tap(app.Find(wanted).rect.center());
        // The list must hold exactly one sound for two taps, so the tap on the right pedal during
        // the shake is dropped and not kept for later.
        EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{"Game17/not-this-way"});
        app.Wait(0.9);
        EXPECT_TRUE(EngineRuns());
        EXPECT_THAT(PedalPicture(other), Not(testing::EndsWith("pressed")));

        app.Tap(app.Find(wanted).rect.center());
        app.Tap(app.Find(other).rect.center());
        EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{"Game17/drive-off"});
        app.Wait(0.1);
        // The next turn of the loop waits for the engine to run; if this car's engine still
        // sounded, that wait would end at once on the old car.
        EXPECT_FALSE(EngineRuns());
    }
    // Three cars with two pedals each give six colours only if none comes twice in a game.
    EXPECT_EQ(colours.size(), 6u);
    EXPECT_TRUE(app.WaitUntil([] { return World::Get().Find("/Frame/Overlay/EndGamePopup")->active(); }, 2));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game17Test, LeavingInMidRoundSilencesTheEngineAndTheTune) {
    drive::Driver app({.scene = "Game17"});
    ASSERT_TRUE(app.WaitUntil(EngineRuns, 10));
    EXPECT_THAT(Mixer::Get().Playing(), Contains("music/Game17"));

    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 10));
    // The sounds are looked at 1.5 seconds after the menu has come, so one that lasts a little
    // into the change of scene does not fail the test.
    app.Wait(1.5);
    EXPECT_THAT(Mixer::Get().Playing(), Not(Contains("engine")));
    EXPECT_THAT(Mixer::Get().Playing(), Not(Contains("music/Game17")));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// A road colour that the car has no paint for is played like any other; the car then comes without its body colour.
TEST(Game17Test, ARoadColourWithoutACarPictureIsPlayedWithACarOfNoColour) {
    bool colourless = false;
    // Whether the unpainted colour turns up depends on the seed, so up to eight games are tried.
    // The flag is read only between games, so the one that shows the colourless car is still
    // played to its end.
    for (uint32_t seed = 1; seed <= 8 && !colourless; ++seed) {
        SCOPED_TRACE(seed);
        drag_play::Altered game(
            "Game17",
            {{"Game17/road-yellow]", "Game17/road-yellow, Game17/road-brown]"},
             {"Game17/pedal-yellow]", "Game17/pedal-yellow, Game17/pedal-brown]"},
             {"Game17/pedal-yellow-pressed]", "Game17/pedal-yellow-pressed, Game17/pedal-brown-pressed]"},
             {"    carObject: /Car", "    colorIndexVariations: [0, 1, 2, 3, 4, 6]\n    carObject: /Car"}},
            {}, seed);
        drive::Driver& app = *game.app;
        for (int car = 0; car < 3; ++car) {
            ASSERT_TRUE(app.WaitUntil(EngineRuns, 10));
            if (CarColour().empty()) colourless = true;
            // The hint picks the pedal here, because an empty car colour matches neither pedal
            // picture.
            ASSERT_TRUE(app.WaitUntil([&] { return app.CurrentHint().has_value(); }, 12));
            app.Tap(app.CurrentHint()->point);
            ASSERT_TRUE(app.WaitUntil([] { return !EngineRuns(); }, 1));
        }
        EXPECT_TRUE(app.WaitUntil([] { return World::Get().Find("/Frame/Overlay/EndGamePopup")->active(); }, 5));
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
    EXPECT_TRUE(colourless);
}

TEST(Game17Test, SceneDataThatBreaksTheGamesNeedsIsRefused) {
    const std::string offs =
        "pedalOffVariations: [Game17/pedal-brown-pressed, Game17/pedal-cyan-pressed, "
        "Game17/pedal-green-pressed, Game17/pedal-purple-pressed, Game17/pedal-red-pressed, "
        "Game17/pedal-yellow-pressed]";
    // Each case gives a text to find in the scene, its replacement and a part of the expected
    // message. With the off pictures cut down to brown alone, colour 0 is still complete, so
    // colour 1 is the first one reported.
    drag_play::ExpectRefusedAtLoad(
        "Game17",
        {
            {"    carObject: /Car", "    colorIndexVariations: [0, 1, 2, 3, 4]\n    carObject: /Car",
             "at least 6 colours"},
            {"    carObject: /Car", "    colorIndexVariations: [0, 1, 2, 3, 4, 4]\n    carObject: /Car", "twice"},
            {"    carObject: /Car", "    colorIndexVariations: [0, 1, 2, 3, 4, 6]\n    carObject: /Car",
             "colour 6 lacks a road or a pedal picture"},
            {offs, "pedalOffVariations: [Game17/pedal-brown-pressed]", "colour 1 lacks a road or a pedal picture"},
        });
}

}  // namespace
