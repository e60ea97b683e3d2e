/*
 * Plays touches on a carousel of seven cards and checks which card ends up in the centre, how the
 * cards are ordered and drawn, and which click hooks ran. Build opens the scene and fills the
 * carousel, Gesture plays one touch from press until the motion has settled, and Order and
 * ExpectCentred read the outcome. The carousel pointer is null until Build has run, so a test that
 * uses it or ExpectCentred calls Build first. The last test opens a different component that fills
 * itself and needs just Order.
 */
#include "core/Helpers/CustomScrollView/MenuScrollview.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using CoreUtils::CustomScrollView::MenuScrollview;
using testing::ElementsAre;
using testing::IsEmpty;

// Logs the six item hooks in the order they are called, so a test can compare the whole sequence
// and not merely that a hook ran.
class ReportingCarousel : public MenuScrollview {
public:
    // Passes the base's description on, so that scene text can set inherited fields such as
    // orientation on this subclass.
    static void Describe(Fields<ReportingCarousel>& fields) { MenuScrollview::Describe(fields.As<MenuScrollview>()); }
    std::vector<std::string> reports;

private:
    void OnItemClicked(Object*) override { reports.push_back("clicked"); }
    void OnItemPressed(Object*) override { reports.push_back("pressed"); }
    void OnItemReleased(Object*) override { reports.push_back("released"); }
    void OnInnerItemClicked(Object*) override { reports.push_back("inner clicked"); }
    void OnInnerItemPressed(Object*) override { reports.push_back("inner pressed"); }
    void OnInnerItemReleased(Object*) override { reports.push_back("inner released"); }
};
ENGINE_COMPONENT(ReportingCarousel, "ReportingCarousel");

// The argument is pasted in as the last entry of the Carousel object, whose closing brace is added
// here, so it has to be a complete "Component: {fields}" pair.
std::string SceneWith(const std::string& carousel) {
    return R"(
- {name: Camera, Camera: {}}
- {name: EventSystem, EventSystem: {}, PointerInputModule: {}}
- {name: Card, size: [300, 300], at: [0, 900], Image: {}}
- {name: Carousel, Canvas: {}, CanvasScaler: {}, GraphicRaycaster: {}, )" +
           carousel + "}";
}

/// Seven items, 400 units apart, on a screen of 1920 by 1080.
class MenuScrollviewTest : public testing::Test {
protected:
    // Opens a fresh scene and fetches the pointer anew, so a test may call it repeatedly and start
    // from item 1 each time.
    void Build(const std::string& fields = "{}") {
        stage.Open(SceneWith("ReportingCarousel: " + fields));
        carousel = &stage.Get<ReportingCarousel>("Carousel");
        std::vector<Object*> items(7);
        for (Object*& item : items) item = &stage.Find("Card").Copy();
        // The cards are 300 wide, so a gap of 100 puts their centres 400 apart.
        carousel->CreateScrollView(items, 100);
        carousel->SetTouchEnabled(true);
        stage.Frames(5);
    }

    /// From the screen's centre plus `from`, a `step` a frame; the finger rests before it lifts.
    void Gesture(Vec2 from, Vec2 step = Vec2(0), int steps = 0, float restSeconds = 0) {
        Vec2 point = Vec2(960, 540) + from;
        Input::Get().FingerDown(0, point);
        stage.Frames();
        for (int i = 0; i < steps; ++i) {
            // The step is added before the event is sent, so the first move is already one step
            // away from the press. With zero steps the gesture is a tap.
            Input::Get().FingerMove(0, point += step);
            stage.Frames();
        }
        // A rest without movement makes the release a plain drop; with none, the finger lifts
        // while still moving, which is a fling.
        stage.Wait(restSeconds);
        Input::Get().FingerUp(0);
        stage.Wait(1.2f);
    }

    std::string Order() const {
        std::string order;
        for (const auto& item : stage.Find("ScrollView_rect").children()) order += item->name;
        return order;
    }

    void ExpectCentred(const std::string& name) const {
        EXPECT_EQ(carousel->GetCurrentObjectInCenter()->name, name);
        EXPECT_NEAR(glm::length(Vec2(stage.Find(name).position())), 0, 0.01);
    }

    Stage stage;
    ReportingCarousel* carousel = nullptr;
};

TEST_F(MenuScrollviewTest, BalancesItsItemsAroundTheCentre) {
    Build();
    EXPECT_EQ(Order(), "5671234");
    // Item 5 is three places to the left: 3 x 400 = 1200 canvas units, which is 12 in world units.
    EXPECT_NEAR(stage.Find("5").position().x, -12, 0.01);
    // Items 7 and 2 are equally far from the centre, yet their sorting orders differ, so they do
    // not tie.
    EXPECT_EQ(stage.Get<Canvas>("7").sortingOrder, 2030);
    EXPECT_EQ(stage.Get<Canvas>("2").sortingOrder, 1980);
    EXPECT_EQ(carousel->GetPreviousObjectToCenter()->name, "7");
    EXPECT_EQ(carousel->GetObjectRelativeToCenter(3)->name, "4");
    // Seven items leave three on either side, so a fourth neighbour does not exist and the answer
    // is null.
    EXPECT_EQ(carousel->GetObjectRelativeToCenter(4), nullptr);

    carousel->ScrollToItem(&stage.Find("4"), false, 0);
    EXPECT_EQ(carousel->GetNextObjectToCenter()->name, "5");
    stage.Frames();
    // With 4 in the centre, 6 belongs on its right instead of the far left. It is transparent on
    // the first frame and opaque again three frames later.
    EXPECT_EQ(stage.Get<CanvasGroup>("6").alpha, 0);
    stage.Frames(3);
    ExpectCentred("4");
    EXPECT_EQ(stage.Get<CanvasGroup>("6").alpha, 1);
}

TEST_F(MenuScrollviewTest, OnlyATapOnTheCentredItemIsAClick) {
    Build();
    carousel->SetTouchEnabled(false);
    Gesture({0, 0});
    carousel->SetTouchEnabled(true);
    Gesture({400, 0});
    ExpectCentred("2");
    // Covers both gestures above: the tap with touch disabled, and the tap on the neighbour, which
    // scrolled it to the centre without a report.
    EXPECT_THAT(carousel->reports, IsEmpty());

    Gesture({0, 0});
    // The exchange empties the log, so the next check sees the drag alone.
    EXPECT_THAT(std::exchange(carousel->reports, {}),
                ElementsAre("inner pressed", "pressed", "released", "inner released", "clicked", "inner clicked"));
    // A drag of 5 x 20 = 100 units still presses and releases the item but is no click, and its
    // two release hooks come in the opposite order to those of a tap.
    Gesture({0, 0}, {-20, 0}, 5);
    EXPECT_THAT(carousel->reports, ElementsAre("inner pressed", "pressed", "inner released", "released"));
}

TEST_F(MenuScrollviewTest, SnapsAfterADragAndFliesOnAfterAFling) {
    // Items are 400 apart, so half way is 200. 12 x 30 = 360 passes it and 4 x 30 = 120 does not.
    // 6 x 30 = 180 would fall short too, but without a rest it flies on by two items, to 3 or, the
    // other way round the ring, to 6.
    const struct {
        float step;
        int steps;
        float rest;
        const char* centred;
    } cases[] = {
        {-30, 12, 0.6f, "2"},  // the finger had stopped
        {-30, 4, 0.6f, "1"},   // not half way to the next
        {-30, 6, 0, "3"},
        {30, 6, 0, "6"},
    };
    for (const auto& gesture : cases) {
        SCOPED_TRACE(gesture.centred);
        Build();
        Gesture({0, 0}, {gesture.step, 0}, gesture.steps, gesture.rest);
        ExpectCentred(gesture.centred);
    }
}

TEST_F(MenuScrollviewTest, AVerticalOneRunsDownwardsAndHasEnds) {
    Build("{orientation: Vertical}");
    carousel->ScrollToItem(&stage.Find("3"), true, 100);
    stage.Wait(1.3f);
    ExpectCentred("3");
    // 10 x 30 = 300 units is more than half of 400, so the next item snaps in.
    Gesture({0, -300}, {0, 30}, 10, 0.6f);
    ExpectCentred("4");
    // The items keep their order with 4 in the centre, as they do not wrap round.
    EXPECT_EQ(Order(), "1234567");
}

TEST_F(MenuScrollviewTest, TestScrollBuildsItselfFromItsTemplate) {
    stage.Open(SceneWith("TestScroll: {menuItemTemplate: /Card}"));
    stage.Frames(5);
    EXPECT_EQ(Order(), "5671234");
}

}  // namespace
