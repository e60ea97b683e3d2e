// Game 4 through the screen: Tilly's bubble shows a toy, and only a tap on that toy as it rides by answers it.
#include <gmock/gmock.h>

#include <set>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "gameplay/GameSystems/TapSystem/TappableElement.h"
#include "games/DragPlay.h"

using namespace engine;
using drag_play::kScreens;
using drag_play::OnScreen;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* kStrip = "/Belt/Strip/";

/// The toy that Tilly's bubble shows now, by its picture's name, which is also its slot's.
std::string Asked() {
    return World::Get().Find("/Tilly/Bubble/Card/Icon")->Require<Image>().picture->name();
}

Rect ToyOnScreen(const drive::Driver& app, const std::string& toy) {
    return app.Find(kStrip + toy + "/Picture").rect;
}

/// The width of a toy's stretch of belt, in UI units.
float SlotWidth(const std::string& toy) {
    return World::Get().Find(kStrip + toy)->rect().size().x;
}

std::vector<std::string> Toys() {
    std::vector<std::string> names;
    for (const auto& slot : World::Get().Find("/Belt/Strip")->children()) names.push_back(slot->name);
    return names;
}

bool InView(const Rect& rect, int width) {
    return rect.min.x > 0.12f * static_cast<float>(width) && rect.max.x < 0.88f * static_cast<float>(width);
}

/// Waits until the toy rides well inside the screen, and taps it there as a child would.
void TapWhenInView(drive::Driver& app, const std::string& toy, int width = 1920) {
    for (int look = 0; look < 600; ++look) {
        const Rect at = ToyOnScreen(app, toy);
        if (InView(at, width)) return app.Tap(at.center());
        app.Wait(0.25);
    }
    FAIL() << toy << " never came into view";
}

/// Another toy than the asked one, now well inside the screen.
std::string AnotherInView(const drive::Driver& app, int width = 1920) {
    for (const std::string& toy : Toys())
        if (toy != Asked() && InView(ToyOnScreen(app, toy), width)) return toy;
    throw std::runtime_error("no other toy in view");
}

void WaitForTheFirstRequest(drive::Driver& app) {
    app.Wait(2.5);
    app.TakeSounds();
}

TEST(Game4, TheAskedToyHopsOffAndTheRestCloseUpEvenly) {
    drive::Driver app({.scene = "Game4"});
    WaitForTheFirstRequest(app);
    const std::string asked = Asked();
    const float before = SlotWidth(asked);
    TapWhenInView(app, asked);
    EXPECT_THAT(app.TakeSounds(), Contains("correct"));
    app.Wait(2);
    EXPECT_NEAR(SlotWidth(asked), 0, 0.01f);
    EXPECT_NEAR(ToyOnScreen(app, asked).size().x, 0, 1);
    for (const std::string& toy : Toys())
        if (toy != asked) EXPECT_NEAR(SlotWidth(toy), before * 8 / 7, 0.5f) << toy;
    EXPECT_NE(Asked(), asked);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game4, AnotherToyShakesRidesOnAndComesRoundAgainBeyondTheRightEdge) {
    drive::Driver app({.scene = "Game4"});
    WaitForTheFirstRequest(app);
    const std::string asked = Asked();
    const std::string wrong = AnotherInView(app);
    const float width = SlotWidth(wrong);
    app.Tap(ToyOnScreen(app, wrong).center());
    const std::vector<std::string> sounds = app.TakeSounds();
    EXPECT_THAT(sounds, Contains("wrong"));
    EXPECT_THAT(sounds, Not(Contains("correct")));
    app.Wait(1);
    EXPECT_EQ(Asked(), asked);
    EXPECT_TRUE(World::Get().Find(kStrip + wrong)->Require<Quillo::TappableElement>().enabled());
    EXPECT_NEAR(SlotWidth(wrong), width, 0.01f);

    // Tilly answers a tap too, and asks for the same toy still.
    app.Tap(app.Find("/Tilly/Tilly").rect.center());
    EXPECT_THAT(app.TakeSounds(), Contains("tilly-giggle"));
    EXPECT_EQ(Asked(), asked);

    // It rides off on the left and comes round out of sight, last and one stretch behind the toy before it, while
    // the toys on the belt ride on smoothly. At 1080 px high a UI unit is a pixel.
    while (ToyOnScreen(app, wrong).max.x >= 0 && app.time() < 120) app.Wait(0.1);
    const std::string next = Toys()[Toys().front() == wrong ? 1 : 0];
    for (float was = ToyOnScreen(app, next).center().x; ToyOnScreen(app, wrong).min.x < 1920 && app.time() < 120;) {
        app.Frames(1);
        const float now = ToyOnScreen(app, next).center().x;
        ASSERT_NEAR(now, was, 2);
        was = now;
    }
    ASSERT_EQ(Toys().back(), wrong);
    const std::vector<std::string> order = Toys();
    const float behind = ToyOnScreen(app, wrong).center().x - ToyOnScreen(app, order[order.size() - 2]).center().x;
    EXPECT_NEAR(behind, width, 2);
    TapWhenInView(app, asked);
    EXPECT_THAT(app.TakeSounds(), Contains("correct"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game4, EightToysAskedOnceSixStretchesCloseTheLastTwoStayAndTheGameEnds) {
    drive::Driver app({.scene = "Game4"});
    WaitForTheFirstRequest(app);
    std::set<std::string> asked;
    for (int request = 1; request <= 8; ++request) {
        SCOPED_TRACE(request);
        const std::string toy = Asked();
        EXPECT_TRUE(asked.insert(toy).second) << toy << " asked twice";
        TapWhenInView(app, toy);
        EXPECT_THAT(app.TakeSounds(), Contains("correct"));
        app.Wait(1.5);
        int closed = 0;
        for (const std::string& each : Toys()) closed += SlotWidth(each) < 0.01f;
        EXPECT_EQ(closed, std::min(request, 6));
        if (request < 8) EXPECT_THROW(app.Find("EndGamePopup"), std::exception);
    }
    EXPECT_EQ(asked.size(), 8u);
    app.Wait(3);
    EXPECT_NO_THROW(app.Find("EndGamePopup"));
    EXPECT_EQ(Prefs::Get().GetInt("Game4Completed"), 1);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game4, ToysAreBigEvenlySpacedAndClearOfTilly_AndTheBubbleIsWhollyOnEveryShape) {
    for (const auto [width, height] : kScreens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(OnScreen("Game4", width, height));
        WaitForTheFirstRequest(app);
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        const Rect tilly = app.Find("/Tilly/Tilly").rect;
        std::vector<Rect> toys;
        for (const std::string& toy : Toys()) {
            const Rect at = ToyOnScreen(app, toy);
            if (screen.Contains(at.min) && screen.Contains(at.max)) toys.push_back(at);
        }
        ASSERT_GE(toys.size(), 4u);
        drag_play::ExpectTouchable(app, toys, width, height);
        drag_play::ExpectTouchable(app, {app.Find("/Tilly/Bubble/Card").rect, tilly}, width, height);
        const float gap = toys[1].center().x - toys[0].center().x;
        EXPECT_GT(gap, toys[0].size().x * 1.15f);
        for (size_t i = 1; i < toys.size(); ++i) {
            EXPECT_NEAR(toys[i].center().x - toys[i - 1].center().x, gap, 2);
            EXPECT_FALSE(toys[i].Overlaps(tilly));
        }
    }
}

}  // namespace
