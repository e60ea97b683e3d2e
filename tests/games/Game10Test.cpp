// Game 10 through the screen: the card asks for a number, and only the plate with that many things answers it.
#include <gmock/gmock.h>

#include <set>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "gameplay/GameSystems/TapSystem/TappableElement.h"
#include "games/DragPlay.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The number the card on the wall shows now, read from its picture.
int Asked() {
    const std::string shown = World::Get().Find("/Board/Card")->Require<Image>().picture->name();
    // Takes what follows the last dash: a picture named x-4 gives 4. Without a dash, npos + 1
    // wraps to 0 and stoi gets the whole name, which throws unless it begins with a number.
    return std::stoi(shown.substr(shown.rfind('-') + 1));
}

// A snapshot by value: the path finds the plate again later, while the point on screen is only as
// fresh as the call that read it.
struct Plate {
    std::string path;
    int things;  // as many as a child counts on it
    Vec2 at;     // on screen
};

/// The plates of the round in play.
std::vector<Plate> Plates(const drive::Driver& app) {
    std::vector<Plate> plates;
    for (const drive::SeenObject& seen : app.Objects("TappableElement")) {
        const Object* things = World::Get().Find(seen.path)->Find("Things");
        plates.push_back({seen.path, static_cast<int>(things->children().size()), seen.rect.center()});
    }
    return plates;
}

// With `same` false it gives the first plate whose count differs. The reference points into the
// caller's vector, which must outlive it; finding none throws.
const Plate& WithCount(const std::vector<Plate>& plates, int count, bool same = true) {
    for (const Plate& plate : plates)
        if ((plate.things == count) == same) return plate;
    throw std::runtime_error("no such plate");
}

void WaitForTheFirstRequest(drive::Driver& app) {
    app.Wait(1.5);
    // Sounds made so far are thrown away, so the next TakeSounds reports only what follows the
    // test's own taps.
    app.TakeSounds();
}

TEST(Game10, APlateWithAnotherCountIsAnsweredAndTheSameNumberIsStillAskedFor) {
    drive::Driver app({.scene = "Game10"});
    WaitForTheFirstRequest(app);
    const int asked = Asked();
    const std::vector<Plate> plates = Plates(app);
    ASSERT_EQ(plates.size(), 5u);
    const Plate& wrong = WithCount(plates, asked, false);
    for (int attempt = 0; attempt < 2; ++attempt) {  // shaken, and then free to be tapped again
        app.Tap(wrong.at);
        EXPECT_THAT(app.TakeSounds(), Contains("wrong"));
        app.Wait(1);
        EXPECT_EQ(Asked(), asked);
        EXPECT_TRUE(World::Get().Find(wrong.path)->Require<Quillo::TappableElement>().enabled());
    }
    // The point lies 400 px from the first plate's centre, on no plate, so the tap must bring no
    // sound at all.
    app.Tap(Plates(app).front().at + Vec2(0, -400));  // the tablecloth
    EXPECT_THAT(app.TakeSounds(), IsEmpty());
    app.Tap(WithCount(plates, asked).at);
    EXPECT_THAT(app.TakeSounds(), Contains("correct"));
    app.Wait(1.5);
    EXPECT_NE(Asked(), asked);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game10, EachRoundAsksForOneToFiveOnceAndThreeRoundsEndTheGame) {
    drive::Driver app({.scene = "Game10"});
    WaitForTheFirstRequest(app);
    std::set<std::string> seenPlates;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::vector<Plate> plates = Plates(app);
        ASSERT_EQ(plates.size(), 5u);
        // Both sets begin anew each round, because the numbers 1 to 5 return, while seenPlates
        // lasts across rounds: three rounds of five different plates make 15.
        std::set<int> counts, asked;
        for (const Plate& plate : plates) {
            counts.insert(plate.things);
            EXPECT_TRUE(seenPlates.insert(plate.path).second);
        }
        EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4, 5}));
        for (int request = 0; request < 5; ++request) {
            EXPECT_TRUE(asked.insert(Asked()).second) << Asked() << " asked twice";
            const Plate& right = WithCount(plates, Asked());
            app.Tap(right.at);
            EXPECT_THAT(app.TakeSounds(), Contains("correct"));
            app.Wait(1.2);
            EXPECT_TRUE(World::Get().Find(right.path + "/Done")->active()) << "a tick on the plate answered";
        }
        app.Wait(2.5);
        // Sounds were last taken right after the fifth tap, so this covers the 1.2 s and 2.5 s
        // waited since then.
        EXPECT_THAT(app.TakeSounds(), Contains("success"));
    }
    EXPECT_EQ(seenPlates.size(), 15u);
    drag_play::ExpectTheEnd(app, 1);
}

TEST(Game10, PlatesAndTheCardAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    drag_play::OnEveryScreen("Game10", [](const drive::Driver& app, int width, int height) {
        std::vector<Rect> seen{app.Find("/Board/Card").rect};
        for (const drive::SeenObject& plate : app.Objects("TappableElement")) seen.push_back(plate.rect);
        // Five plates and the card. The card is held to the same least size as the plates, 150 px
        // scaled by screen height: at 1536 px high that is 150 * 1536 / 1080, about 213 px.
        ASSERT_EQ(seen.size(), 6u);
        drag_play::ExpectTouchable(app, seen, width, height);
    });
}

}  // namespace
