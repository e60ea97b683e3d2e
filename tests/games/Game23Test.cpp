/*
 * Drives the Game23 scene through whole rounds and compares what is tapped, heard and shown with
 * the controller's own record of each round. The helpers look objects up in the global World at
 * each call, so they work only while a started app holds the scene. A round is ready to be judged
 * once WaitUntilChoosing has returned true, and the right slot is read after that. TakeSounds
 * hands over the sounds gathered since it was last called, so the tests empty it before a tap
 * whose exact answer matters. Later tests swap pieces of the scene's text before it loads, to try
 * other musicians, extra wiring and faulty data.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "games/DragPlay.h"
#include "games/Game23/Game23Controller.h"
#include "support/Stage.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

// The order is that of shelfSlots in the scene data, so the controller's correctIndex can be used
// directly as an index here.
const char* const kSlots[] = {"/Shelf/Panel/Left/Slot", "/Shelf/Panel/Middle/Slot", "/Shelf/Panel/Right/Slot"};

Quillo::Game23Controller& Stage23() {
    return World::Get().Find("/Game")->Require<Quillo::Game23Controller>();
}

std::string SlotPicture(int slot) {
    return World::Get().Find(kSlots[slot])->Require<Image>().picture->name();
}

// Asks what is sounding at this moment, while TakeSounds tells what has been started. That suits
// the long tunes, which may have begun well before the check.
bool Plays(const std::string& clip) {
    return std::ranges::count(Mixer::Get().Playing(), clip) > 0;
}

// Both conditions matter: the touch block must be lifted, and the shelf must have an answer, since
// a negative correctIndex cannot index kSlots. It gives up after 20 s and returns false.
bool WaitUntilChoosing(drive::Driver& app) {
    return app.WaitUntil([] { return !Stage23().IsTouchBlocked() && Stage23().Shelf().correctIndex >= 0; }, 20);
}

TEST(Game23Test, EachMusicianIsAnsweredWithTheInstrumentItPlaysAndNoOther) {
    drive::Driver app({.scene = "Game23"});
    // The shelf is still down and taps are not judged.
    app.Wait(1.5);
    app.Tap(app.Find("/Shelf/Panel/Middle/Slot").rect.center());
    // Only "wrong" is ruled out, so music or other sounds that start while the shelf is down do
    // not disturb the check.
    EXPECT_THAT(app.TakeSounds(), Not(Contains("wrong")));

    const int rounds = static_cast<int>(Stage23().Rounds().size());
    std::set<size_t> forms;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        // An ASSERT rather than an EXPECT, because what follows indexes kSlots with correctIndex,
        // which is only usable once this has succeeded.
        ASSERT_TRUE(WaitUntilChoosing(app));
        ASSERT_EQ(Stage23().CurrentIteration(), round);
        const Quillo::Game23IterationObject& entry = Stage23().Rounds()[round];
        Skeleton& musician = *entry.characterSkeleton;
        EXPECT_TRUE(Plays(entry.characterSound->name));
        // The tune is the one of the instrument asked for: "Game23/tune-bells" for the picture "bell".
        EXPECT_THAT(entry.characterSound->name, testing::HasSubstr("tune-" + entry.instrumentSprite->name()));

        // Three different instruments, one of them the musician's.
        const int right = Stage23().Shelf().correctIndex;
        EXPECT_EQ(SlotPicture(right), entry.instrumentSprite->name());
        const std::set<std::string> shown{SlotPicture(0), SlotPicture(1), SlotPicture(2)};
        // Three distinct names, together with the match just checked, mean that exactly one slot
        // holds the musician's instrument and either of the others is a wrong answer.
        EXPECT_EQ(shown.size(), 3u);

        // A wrong one wobbles with the wrong sound; a second tap on it while it wobbles is not heard.
        const int wrong = (right + 1) % 3;
        // Drops what was heard up to now, so that the exact comparison after the tap sees the
        // answer to that tap alone.
        app.TakeSounds();
        app.Tap(app.Find(kSlots[wrong]).rect.center());
        EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{"wrong"});
        // The wobble is a movement over time; a few frames let it turn the slot away from 0 before
        // the angle is read and the second tap is made.
        app.Frames(3);
        EXPECT_NE(World::Get().Find(kSlots[wrong])->angle, 0);
        app.Tap(app.Find(kSlots[wrong]).rect.center());
        EXPECT_THAT(app.TakeSounds(), IsEmpty());
        // Time for the wobble to end. The round and its tune must have outlived the mistake.
        app.Wait(0.7);
        EXPECT_EQ(Stage23().CurrentIteration(), round);
        EXPECT_TRUE(Plays(entry.characterSound->name));

        // The right one: the instrument comes into the musician's hands as its outline goes, and the tune stops.
        const bool twoHands = musician.data().HasSlot("instrument-1");
        forms.insert(twoHands ? 2 : 1);
        const char* instrument = twoHands ? "instrument-2" : "instrument";
        const char* outline = twoHands ? "contur-2" : "contur";
        app.Tap(app.Find(kSlots[right]).rect.center());
        EXPECT_THAT(app.TakeSounds(), Contains("correct"));
        // The change from outline to instrument is gradual, so the alphas are compared with their
        // end values 1 and 0 only after this wait.
        app.Wait(1.2);
        EXPECT_FLOAT_EQ(musician.SlotColor(instrument).a, 1);
        EXPECT_FLOAT_EQ(musician.SlotColor(outline).a, 0);
        // The round is already won, so the same slot must not be rewarded a second time.
        app.Tap(app.Find(kSlots[right]).rect.center());
        EXPECT_THAT(app.TakeSounds(), Not(Contains("correct")));
        // The tune may take up to 5 s to fall silent, and the next round is not looked at before
        // it has.
        ASSERT_TRUE(app.WaitUntil([&] { return !Plays(entry.characterSound->name); }, 5));
    }
    // Proves that the scene had musicians of both forms, so both sets of slot names above were
    // really tried.
    EXPECT_EQ(forms, (std::set<size_t>{1, 2}));
    EXPECT_TRUE(app.WaitUntil([] { return World::Get().Find("/Frame/Overlay/EndGamePopup")->active(); }, 10));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game23Test, LeavingInMidRoundSilencesTheMusicianAndTheTune) {
    drive::Driver app({.scene = "Game23"});
    ASSERT_TRUE(WaitUntilChoosing(app));
    // A copy of the name, since it is still needed after the scene that holds the round has been
    // left.
    const std::string tune = Stage23().Rounds()[0].characterSound->name;
    EXPECT_TRUE(Plays(tune));
    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 10));
    // Leaves the sounds time to die away after the menu has come up, before the mixer is asked.
    app.Wait(1.5);
    EXPECT_FALSE(Plays(tune));
    EXPECT_FALSE(Plays("music/Game23"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// A musician made with no more than the stage asks for: an "idle" to play, an instrument and its outline.
const char* const kPlainMusician = R"(
bones:
  body: {}
slots:
  body: {bone: body, picture: things/penguin, at: [0, 90], size: 200}
  contur: {bone: body, picture: things/trumpet~silhouette, at: [0, 80], size: 120}
  instrument:
    bone: body
    show: none
    attachments:
      instrument: {picture: things/trumpet, at: [0, 80], size: 120}
animations:
  idle:
    length: 1.2
    body.turn: {wave: 4}
)";

// The first list swaps Penguin's line in the scene for one that uses the skeleton above, and the
// second supplies that skeleton as a file. There is no clip for a wrong or right answer in it, so
// both taps must get by without one.
TEST(Game23Test, AMusicianWithNoMoreThanTheStageAsksForTakesWrongAndRightTapsWithoutAFault) {
    drag_play::Altered stage("Game23",
                             {{"{use: templates/Game23/musician, name: Penguin, with: {skeleton: Game23/penguin}}",
                               "{name: Penguin, at: [0, 0.45], scale: 2.6, Skeleton: {skeleton: Test23/plain}}"}},
                             {{"skeletons/Test23/plain.yaml", kPlainMusician}});
    drive::Driver& app = *stage.app;
    ASSERT_TRUE(WaitUntilChoosing(app));
    // Makes sure the altered musician is the one asked first; otherwise the taps below would try
    // an ordinary one.
    ASSERT_EQ(Stage23().Rounds()[0].characterSkeleton->object().name, "Penguin");
    const int right = Stage23().Shelf().correctIndex;
    app.Tap(app.Find(kSlots[(right + 1) % 3]).rect.center());
    EXPECT_THAT(app.TakeSounds(), Contains("wrong"));
    app.Wait(1);
    app.Tap(app.Find(kSlots[right]).rect.center());
    EXPECT_THAT(app.TakeSounds(), Contains("correct"));
    app.Wait(2);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// Scene wiring may block the taps and stop or restart the hint's count, as the game's own code does.
TEST(Game23Test, SceneWiringBlocksTheTapsAndStopsOrResetsTheHint) {
    // Doubled braces are fmt's way to write a single one. With "Stop" and "StopHint" it gives "-
    // {name: Stop, PostponedAction: {_delay: 0, _actionResponse: [{target: /Game, action:
    // StopHint}]}}". Block and Free carry a value as well, so they are written out by hand.
    const auto wire = [](const char* name, const char* action) {
        return fmt::format(
            "- {{name: {}, PostponedAction: {{_delay: 0, _actionResponse: [{{target: /Game, action: {}}}]}}}}\n", name,
            action);
    };
    // The line that opens Musicians is replaced by the new objects followed by that same line,
    // which inserts them in front of it and keeps the rest of the scene as it was.
    drag_play::Altered stage(
        "Game23", {{"- name: Musicians\n",
                    wire("Stop", "StopHint") + wire("Reset", "ResetHint") +
                        "- {name: Block, PostponedAction: {_delay: 0, _actionResponse: [{target: /Game, action: "
                        "BlockTouch, value: true}]}}\n"
                        "- {name: Free, PostponedAction: {_delay: 0, _actionResponse: [{target: /Game, action: "
                        "BlockTouch, value: false}]}}\n"
                        "- name: Musicians\n"}});
    drive::Driver& app = *stage.app;
    const auto send = [](const char* wiring) { ASSERT_TRUE(World::Get().Send(wiring, "InvokeAction", "")); };
    ASSERT_TRUE(WaitUntilChoosing(app));
    const int right = Stage23().Shelf().correctIndex;

    // The count restarts: nothing shows 8 s after the choosing began, and the hand shows 8 s after the reset.
    app.Wait(5);
    // The reset comes 5 s into the count. Without it the hand would show 3 s into the next wait;
    // with it that wait ends 7.5 s after the reset, still short of 8, and the following one
    // reaches to 9.
    send("/Reset");
    EXPECT_FALSE(app.WaitUntil([&] { return app.CurrentHint().has_value(); }, 7.5));
    EXPECT_TRUE(app.WaitUntil([&] { return app.CurrentHint().has_value(); }, 1.5));
    send("/Stop");
    app.Frames(2);
    // 20 s is more than two full counts, so a hint that was merely restarted would be seen here.
    EXPECT_FALSE(app.WaitUntil([&] { return app.CurrentHint().has_value(); }, 20));

    send("/Block");
    app.Frames(2);
    app.TakeSounds();
    app.Tap(app.Find(kSlots[right]).rect.center());
    EXPECT_THAT(app.TakeSounds(), Not(Contains("correct")));
    send("/Free");
    app.Frames(2);
    // The same tap on the same slot now wins, which shows that only the block kept the earlier one
    // from counting.
    app.Tap(app.Find(kSlots[right]).rect.center());
    EXPECT_THAT(app.TakeSounds(), Contains("correct"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game23Test, SceneDataThatBreaksTheStagesNeedsIsRefused) {
    // Has to match the scene's text to the letter, indent and line end included, so that replacing
    // it with nothing takes out one whole round.
    const std::string rabbit =
        "      - {characterSkeleton: /Musicians/Rabbit, characterSound: Game23/tune-accordion, instrumentSprite: "
        "things/accordion}\n";
    const std::string slots = "shelfSlots: [/Shelf/Panel/Left/Slot, /Shelf/Panel/Middle/Slot, /Shelf/Panel/Right/Slot]";
    // Each entry holds the text to find, what to put in its place, and a part of the message that
    // the refusal must contain.
    drag_play::ExpectRefusedAtLoad(
        "Game23",
        {
            {rabbit, "", "at least 6 rounds"},
            {slots, "shelfSlots: [/Shelf/Panel/Left/Slot, /Shelf/Panel/Middle/Slot]", "3 slots, not 2"},
            {"{use: templates/Game23/musician, name: Owl, with: {skeleton: Game23/owl}}",
             "{name: Owl, Skeleton: {skeleton: actor, pictures: {body: things/owl}}}", "round 2 needs the slots"},
        });
}

}  // namespace
