/*
 * Opens scenes with canvases, images, texts and buttons and checks where things lie, what colour
 * reaches the screen and which object a touch hits. Most checks turn a point on an object into a
 * screen pixel, then either read that pixel from a rasterized frame or send a finger or a raycast
 * there. Drawing and touch are thus held to the same geometry and the same front-to-back order.
 * Input, Device and Screen are reached through their global Get().
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Stage.h"

namespace engine {
namespace {

// The camera stands away from the origin, so that a canvas which ignored its position would show
// up in the checks. The event objects are what lets Tap reach a button.
const std::string kFrame = R"(
- {name: Camera, at: [3, -10], Camera: {background: "#000000"}}
- {name: Events, EventSystem: {}, PointerInputModule: {}})";

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// `local` is measured from the object's own origin, its pivot, and not from a corner.
Vec2 PixelOf(const Object& object, Vec2 local = Vec2(0)) {
    return DrawScope::Of(object).worldToScreen * (object.ToWorld() * local);
}

// Pixels count upwards from the bottom while the bitmap's rows run from the top, so y is flipped:
// in a frame 1080 high, y = 0 reads row 1079. A pixel outside the frame can throw through at().
uint32_t ColorAt(const Bitmap& shot, Vec2 pixel) {
    return shot.pixels.at((shot.height - 1 - static_cast<int>(pixel.y)) * shot.width + static_cast<int>(pixel.x));
}

// The finger goes down and up before any frame runs, so the press and the release have to be
// handled from the same batch of input. The frames afterwards let the click take effect.
void Tap(Stage& stage, Vec2 pixel) {
    Input::Get().FingerDown(1, pixel);
    Input::Get().FingerUp(1);
    stage.Frames(3);
}

TEST(Canvas, ACameraCanvasSharesTheWorldFromItsCreationAndFollowsTheCamera) {
    Stage stage(R"(
- name: Canvas
  Canvas: {mode: Camera}
  children: [{name: Top, anchor: [0.5, 1], at: [200, -40]}])" +
                kFrame);
    // Read before any frame is run, so the canvas must be placed on creation. One canvas unit is
    // 0.01 of the world: x = 3 + 200 * 0.01 = 5, and y = -10 + 5.4 - 0.4 = -5, where 5.4 is half
    // the height of the view.
    EXPECT_NEAR(stage.Find("Top").position().x, 5, 0.001);
    EXPECT_NEAR(stage.Find("Top").position().y, -5, 0.001);
    stage.Find("Camera").offset.y = 0;
    stage.Frames();
    EXPECT_NEAR(stage.Find("Top").position().y, 5, 0.001);
}

TEST(Canvas, AScalerThatMatchesOneSideIgnoresTheOther) {
    // The reference height of 0 would spoil the scale if it were used at all. With match 0 the
    // width alone decides, and the height follows from the screen's aspect.
    Stage stage("[{name: Canvas, Canvas: {}, CanvasScaler: {referenceResolution: [940, 0], match: 0}}]");
    EXPECT_NEAR(stage.Find("Canvas").size().x, 940, 0.01);
    EXPECT_NEAR(stage.Find("Canvas").size().y, 940 / Screen::Get().aspect(), 0.01);
}

// The smaller of the two ratios sets the scale. For 1024x768 they are 1024 / 1200 = 0.853 and 768
// / 1080 = 0.711, giving a canvas of 1440x1080; for 1080x1920 the width decides and the canvas is
// 1200x2133.
TEST(Canvas, AnExpandingScalerHoldsTheWholeReferenceOnEveryShape) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1024, 768}, {1080, 1920}, {2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        EngineOptions options;
        options.screenWidth = width;
        options.screenHeight = height;
        Stage stage("[{name: Canvas, Canvas: {}, CanvasScaler: {mode: Expand, referenceResolution: [1200, 1080]}}]",
                    options);
        const Vec2 size = stage.Find("Canvas").size();
        EXPECT_GE(size.x, 1200 - 0.01);
        EXPECT_GE(size.y, 1080 - 0.01);
        EXPECT_TRUE(std::abs(size.x - 1200) < 0.01 || std::abs(size.y - 1080) < 0.01) << "one side is the reference's";
    }
}

TEST(Canvas, ATouchGoesToWhatIsDrawnInFront) {
    Stage stage(kFrame + R"(
- name: Overlay
  Canvas: {sortingOrder: -5}
  GraphicRaycaster: {}
  children: [{name: Red, size: [200, 200], Image: {color: "#ff0000"}}]
- name: Scene
  Canvas: {mode: Camera}
  GraphicRaycaster: {}
  children:
    - {name: Green, size: [200, 200], Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {color: "#00ff00"}}
    - {name: Filler}
    - {name: White, size: [200, 200], Image: {}}
- name: Later
  Canvas: {mode: Camera}
  GraphicRaycaster: {}
  children: [{name: Blue, size: [200, 200], Image: {color: "#0000ff"}}])");
    const Vec2 middle = Screen::Get().size() / 2.f;
    // An overlay comes before the camera canvases in spite of its order of -5, Green's own sorting
    // order lifts it out of its parent, and the later of two equal canvases covers the earlier.
    // Each pass checks the front one in both the picture and the raycast, then hides it to uncover
    // the next.
    const std::pair<std::string, uint32_t> frontToBack[] = {
        {"Red", 0xFFFF0000}, {"Green", 0xFF00FF00}, {"Blue", 0xFF0000FF}, {"White", kWhite}};
    for (const auto& [name, color] : frontToBack) {
        EXPECT_EQ(ColorAt(Rasterize(DrawList::Collect()), middle), color) << name;
        EXPECT_EQ(Raycaster::CastAll(middle).at(0).object->name, name);
        stage.Find(name).SetActive(false);
    }
}

TEST(Button, ClicksOnlyInsideItsMaskAndWhileItsGroupAllows) {
    Stage stage(kFrame + R"(
- name: Canvas
  Canvas: {}
  GraphicRaycaster: {}
  CanvasGroup: {}
  children:
    - name: Window
      size: [200, 200]
      Mask: {}
      children: [{name: Key, Button: {}, children: [{name: Face, size: [600, 100], Image: {}}]}])");
    int clicks = 0;
    const Object& key = stage.Find("Key");
    stage.Get<Button>("Key").Clicked.Subscribe(key, [&] { ++clicks; });
    // Key has no graphic of its own; the touch lands on its child Face and must be passed up to
    // the button.
    Tap(stage, PixelOf(key));
    EXPECT_EQ(clicks, 1);

    // Face reaches 300 to the right but the mask ends at 100, so at 200 there is neither a click
    // nor a drawn pixel.
    Tap(stage, PixelOf(key, {200, 0}));
    EXPECT_EQ(ColorAt(Rasterize(DrawList::Collect()), PixelOf(key, {200, 0})), kBlack);
    auto& group = stage.Get<CanvasGroup>("Canvas");
    // A group that is not interactable stops the click yet is still hit by the raycast, so it goes
    // on covering what lies below. Only blocksRaycasts = false lets touches through.
    group.interactable = false;
    Tap(stage, PixelOf(key));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Raycaster::CastAll(PixelOf(key)).empty());
    group.blocksRaycasts = false;
    EXPECT_TRUE(Raycaster::CastAll(PixelOf(key)).empty());
}

TEST(Image, FillsAndCornersCoverTheRightQuarters) {
    // Whether a point near each corner is covered, clockwise from the top left.
    const std::pair<std::string, std::string> cases[] = {
        {"fill: Horizontal, fillAmount: 0.5", "#..#"}, {"fill: Vertical, fillAmount: 0.5", "..##"},
        {"fill: Radial, fillAmount: 0", "...."},       {"fill: Radial, fillAmount: 0.25", ".#.."},
        {"fill: Radial, fillAmount: 0.75", ".###"},    {"fill: Radial, fillAmount: 0.5, fillClockwise: false", "#..#"},
        {"radii: [0, 150, 150, 0]", "#..#"},
    };
    Stage stage;
    for (const auto& [fields, expected] : cases) {
        stage.Open(kFrame + "\n- {name: C, Canvas: {}, children: [{name: I, size: 400, Image: {" + fields + "}}]}");
        const Bitmap shot = Rasterize(DrawList::Collect());
        std::string covered;
        for (const Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            // The points lie 190 and 180 from the centre of a 400 square. With a radius of 150 the
            // corner's circle is centred at (50, 50), so the point is 140 and 130 away from that,
            // about 191 in all, and counts as cut off.
            covered += ColorAt(shot, PixelOf(stage.Find("I"), corner * Vec2(190, 180))) == kWhite ? '#' : '.';
        }
        EXPECT_EQ(covered, expected) << fields;
    }
}

TEST(Text, GrowsWithItsLinesAndFindsLinksOnScreen) {
    Stage stage(kFrame + R"(
- name: Canvas
  Canvas: {mode: Camera}
  children:
    - name: Words
      size: [300, 0]
      pivot: [0, 1]
      ContentFitter: {height: Preferred}
      Text: {text: 'Please read <link="terms">everything</link>', rich: true, size: 48, alignment: UpperLeft})");
    stage.Frames();
    const Object& words = stage.Find("Words");
    // The words need two lines of 60 each at this width. The pivot is at the top, so y = -30 falls
    // in the first line and y = -90 in the second, where the link has wrapped to.
    EXPECT_NEAR(words.size().y, 120, 1);
    EXPECT_FALSE(words.Require<Text>().LinkAt(PixelOf(words, {50, -30})));
    EXPECT_TRUE(words.Require<Text>().LinkAt(PixelOf(words, {50, -90})));
}

TEST(LocalizedText, TranslatesItsTermWhenCreated) {
    Stage stage("[{name: Title, Text: {text: untranslated}, LocalizedText: {term: app-title}}]");
    // No frame is run first: the term must already be translated once the scene is open.
    EXPECT_EQ(stage.Get<Text>("Title").text, "Orvel");
}

TEST(AlertView, ShowsAlertsInTurnAcrossScenesAndShieldsWhatIsBelow) {
    Stage stage(kFrame);
    std::string answers;
    Device::Get().ShowAlert({"First", "?", {{"Yes", [&] { answers += "y"; }}, {"No", [&] { answers += "n"; }}}});
    Device::Get().ShowAlert({"Second", "!", {{"OK", [&] { answers += "k"; }}}});
    stage.Frames();
    // The alerts have to survive the change of scene and stay above even an order of 9999.
    stage.Open(kFrame + "\n- {name: Below, Canvas: {sortingOrder: 9999}, GraphicRaycaster: {}, Image: {}}");
    EXPECT_EQ(Raycaster::CastAll({5, 5}).at(0).object->name, "Shade");

    // Button1 is "No", the second choice of the first alert. Answering it brings up the alert that
    // was waiting, and only after that one is answered does a touch in the corner reach the scene
    // again.
    Tap(stage, PixelOf(stage.Find("Button1")));
    EXPECT_EQ(stage.Get<Text>("Title").text, "Second");
    Tap(stage, PixelOf(stage.Find("Button0")));
    EXPECT_EQ(answers, "nk");
    EXPECT_EQ(Raycaster::CastAll({5, 5}).at(0).object->name, "Below");
}

}  // namespace
}  // namespace engine
