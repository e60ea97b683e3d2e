/*
 * Checks the helpers that extend lists, scene objects, transforms, tweens, skeletons and sprites.
 * Most tests write a small scene as text, call a helper and compare the fields of the objects; the
 * timed ones let the stage's time run and look at values midway as well as at the end. Expected
 * positions rest on a view of 1920 by 1080 pixels that shows 19.2 by 10.8 world units, so 100
 * pixels make one unit. The shuffle tests count outcomes over many runs and allow for chance.
 */
#include <gtest/gtest.h>

#include "core/Helpers/ListExtension.h"
#include "core/Helpers/SceneObjectExtension.h"
#include "core/Helpers/SkeletalAnimationExtension.h"
#include "core/Helpers/SpriteRendererExtension.h"
#include "core/Helpers/TransformExtension.h"
#include "core/Helpers/TweenExtension.h"
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/UiSkeleton.h"
#include "engine/ui/Image.h"
#include "support/Stage.h"

namespace CoreUtils {
namespace {

using CustomListExtension::ListExtension;
using CustomSceneObjectExtension::SceneObjectExtension;
using CustomTransformExtension::TransformExtension;
using CustomTweenExtension::AnimationDuration;
using CustomTweenExtension::TweenExtension;
using engine::Color;
using engine::Vec3;

TEST(ListExtension, ShuffleDrawsFromTheWholeListAtEveryStep) {
    Stage stage;
    std::map<std::string, int> orders;
    constexpr int kRuns = 9000;
    for (int run = 0; run < kRuns; ++run) {
        std::string list = "abc";
        ListExtension::Shuffle(list);
        ++orders[list];
    }
    // Two draws of three give nine equally likely ways to six orders: three orders come twice as often.
    ASSERT_EQ(orders.size(), 6u);
    // The counts fit swapping the last place and then the middle one, each with any of the three
    // places. So abc comes about in two ways: both swaps leave things alone, or b and c are
    // swapped twice. That gives 2000 of 9000 runs for these orders and 1000 for the others, with
    // margins of about five standard deviations. An even shuffle would give 1500 for each order
    // and fail.
    for (const std::string twice : {"abc", "acb", "cab"}) EXPECT_NEAR(orders[twice], kRuns * 2 / 9.0, 200) << twice;
    for (const std::string once : {"bac", "bca", "cba"}) EXPECT_NEAR(orders[once], kRuns / 9.0, 150) << once;

    int swapped = 0;
    for (int run = 0; run < 2000; ++run) {
        std::vector<int> pair{1, 2};
        ListExtension::Shuffle(pair);
        swapped += pair[0] == 2;
    }
    // One draw of two swaps the pair in half of the 2000 runs.
    EXPECT_NEAR(swapped, 1000, 100);
}

TEST(ListExtension, ShortListsStayAsTheyAreAndDrawNothing) {
    // Gives the first random number of a new stage, drawn after the two shuffles or without them.
    // New stages start the same sequence, so equal numbers mean that the shuffles drew none.
    const auto nextDraw = [](bool shuffleFirst) {
        Stage stage;
        std::vector<int> empty, one{7};
        if (shuffleFirst) {
            ListExtension::Shuffle(empty);
            ListExtension::Shuffle(one);
        }
        EXPECT_EQ(one, std::vector<int>{7});
        return engine::Random::Get().Int(0, 1'000'000);
    };
    EXPECT_EQ(nextDraw(true), nextDraw(false));

    Stage stage;
    int a = 1, b = 2;
    const std::vector<int*> list{&a, &b};
    // The copy has its own storage but holds the same pointers, so the items themselves are
    // shared.
    const auto copy = ListExtension::Copy(list);
    EXPECT_EQ(copy, list);
    EXPECT_NE(copy.data(), list.data());
}

TEST(SceneObjectExtension, ColoursAndFadesWhatItIsAskedToAndKeepsTheRest) {
    Stage stage(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Card
      Image: {color: "#ff0000"}
      children:
        - {name: Icon, Image: {color: "#00ff00"}, Sprite: {color: "#0000ff"}}
        - {name: Face, UiSkeleton: {skeleton: actor}}
        - {name: Body, Skeleton: {skeleton: actor}}
        - {name: Hidden, active: false, Image: {}})");
    engine::Object& card = stage.Find("Card");
    // T cannot be deduced from the name, so callers have to spell it out through operator().
    const auto colorOf = [&]<class T>(const std::string& name, T* = nullptr) { return stage.Get<T>(name).color; };
    SceneObjectExtension::SetColor(card, Color{0.5f, 0.5f, 0.5f, 1}, false);
    EXPECT_EQ(colorOf.operator()<engine::Image>("Card"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(colorOf.operator()<engine::Image>("Icon"), (Color{0, 1, 0, 1})) << "not asked to go down";

    SceneObjectExtension::SetColor(card, Color{0.2f, 0.4f, 0.6f, 1}, true);
    // Green was 0.5 and 1 in these images and 0 in the sprite, so 0.4 can only come from the last
    // call.
    for (const std::string name : {"Card", "Icon"}) EXPECT_EQ(stage.Get<engine::Image>(name).color.g, 0.4f);
    EXPECT_EQ(stage.Get<engine::Sprite>("Icon").color.g, 0.4f);
    EXPECT_EQ(stage.Get<engine::UiSkeleton>("Face").color.g, 0.4f);
    EXPECT_EQ(stage.Get<engine::Skeleton>("Body").color, Color()) << "a skeleton in the world keeps its colour";
    // Hidden is the last child of Card, hence back().
    EXPECT_EQ(stage.Find("Card").children().back()->Require<engine::Image>().color, Color()) << "inactive";

    // Opacity changes alpha alone, and unlike SetColor it also reaches the skeleton in the world.
    SceneObjectExtension::SetOpacity(card, 0.25f, true);
    EXPECT_EQ(stage.Get<engine::Sprite>("Icon").color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_EQ(stage.Get<engine::Skeleton>("Body").color.a, 0.25f);
    EXPECT_EQ(stage.Get<engine::UiSkeleton>("Face").color.a, 0.25f);
}

TEST(SceneObjectExtension, SortsOnlyByKnownLayersButAlwaysSetsTheOrder) {
    Stage stage("[{name: Tree, Sprite: {layer: Background}, children: [{name: Leaf, Sprite: {}}]}]");
    engine::Object& tree = stage.Find("Tree");
    EXPECT_TRUE(SceneObjectExtension::IsSortingLayerValid("Foreground"));
    EXPECT_FALSE(SceneObjectExtension::IsSortingLayerValid("Sky"));
    // Sky is no layer, so the sprite stays on Background, but its order still becomes 7. The false
    // at the end leaves Leaf alone.
    SceneObjectExtension::SetSortingLayerAndOrderInLayer(tree, "Sky", 7, false);
    EXPECT_EQ(stage.Get<engine::Sprite>("Tree").layer, engine::SortingLayer::Background);
    EXPECT_EQ(stage.Get<engine::Sprite>("Tree").order, 7);
    EXPECT_EQ(stage.Get<engine::Sprite>("Leaf").order, 0);
    SceneObjectExtension::SetSortingLayerAndOrderInLayer(tree, "Foreground", 3, true);
    for (const std::string name : {"Tree", "Leaf"}) {
        EXPECT_EQ(stage.Get<engine::Sprite>(name).layer, engine::SortingLayer::Foreground);
        EXPECT_EQ(stage.Get<engine::Sprite>(name).order, 3);
    }
}

TEST(SceneObjectExtension, ScalesFlatSizesOnlyInterfaceAndPlacesFromTheViewsCorner) {
    Stage stage(R"(
- {name: Camera, Camera: {}}
- {name: Apple, at: [1, 1, -2], scale: [1, 1, 1], Sprite: {picture: things/cow}}
- {name: Canvas, Canvas: {}, children: [{name: Panel, size: [300, 200]}]})");
    engine::Object& apple = stage.Find("Apple");
    SceneObjectExtension::SetScale2D(apple, 2);
    // The flat scale sets z to 0, from 1 before; SetScaleY2D then changes y alone.
    EXPECT_EQ(apple.scale, Vec3(2, 2, 0));
    SceneObjectExtension::SetScaleY2D(apple, 3);
    EXPECT_EQ(apple.scale, Vec3(2, 3, 0));

    // Apple stands outside the canvas and has no rectangle: its width reads as 0, and setting a
    // size does nothing.
    EXPECT_EQ(SceneObjectExtension::GetWidth2D(apple), 0);
    SceneObjectExtension::SetSize2D(apple, 5, 5);
    EXPECT_EQ(apple.size(), engine::Vec2(0));
    engine::Object& panel = stage.Find("Panel");
    SceneObjectExtension::SetWidth2D(panel, 400);
    // Setting the width keeps the height of 200.
    EXPECT_EQ(SceneObjectExtension::GetSize2D(panel), engine::Vec2(400, 200));

    // 1920 x 1080 shows 19.2 x 10.8 world units around the origin.
    SceneObjectExtension::SetToWorldPosition(apple, 0.6f, 0.4f);
    // The view's lower left corner is (-9.6, -5.4), and adding (0.6, 0.4) gives (-9, -5). The
    // depth of -2 is kept.
    EXPECT_NEAR(apple.position().x, -9, 1e-4);
    EXPECT_NEAR(apple.position().y, -5, 1e-4);
    EXPECT_EQ(apple.position().z, -2);
    SceneObjectExtension::SetRotation2D(apple, 30);
    EXPECT_FLOAT_EQ(SceneObjectExtension::GetRotation2D(apple), 30);
}

TEST(TransformExtension, DragsAnObjectByTheOffsetTakenWhenItWasGrabbed) {
    Stage stage("[{name: Camera, Camera: {}}, {name: Box, at: [2, 1], BoxCollider: {}, children: [{name: Inner}]}]");
    engine::Object& box = stage.Find("Box");
    // The pixel (1160, 540) is the world point (2, 0).
    const engine::Vec2 grab = TransformExtension::GetTouchDeltaPosition(box, {1160, 540});
    // The offset is the object's place minus the touched point: (2, 1) - (2, 0) = (0, 1).
    EXPECT_EQ(grab, engine::Vec2(0, 1));
    // The pixel (960, 640) is the world point (0, 1), and adding the offset puts the box at (0,
    // 2). Without the offset the box would jump to the finger.
    TransformExtension::MoveToPosition(box, {960, 640}, grab);
    EXPECT_NEAR(box.position().x, 0, 1e-5);
    EXPECT_NEAR(box.position().y, 2, 1e-5);
    EXPECT_EQ(TransformExtension::GetAllChildren(box), std::vector<engine::Object*>{&stage.Find("Inner")});
    // Inner has no collider, so the list may hold objects without one.
    TransformExtension::SetItemsColliderEnabled({&box, &stage.Find("Inner")}, false);
    EXPECT_FALSE(box.Require<engine::BoxCollider>().enabled());
}

TEST(TransformExtension, ShakeTurnsBackAndForthByAddingToOtherTurnsThenCallsBack) {
    Stage stage("[{name: Bell, Sprite: {}}]");
    engine::Object& bell = stage.Find("Bell");
    auto& sprite = stage.Get<engine::Sprite>("Bell");
    engine::Object* calledWith = nullptr;
    // The checks fit a swing of 0.1 seconds to -10, 0.2 to 10 and 0.1 back to 0. That makes 0.4 in
    // all, so the callback has not run at 0.3 and has run at 0.45.
    sprite.Launch(TransformExtension::DoShake(&bell, [&](engine::Object& done) { calledWith = &done; }, 10, 0.1f));
    stage.Wait(0.1f);
    EXPECT_NEAR(bell.angle, -10, 0.5f);
    stage.Wait(0.2f);
    EXPECT_NEAR(bell.angle, 10, 0.5f);
    EXPECT_EQ(calledWith, nullptr);
    stage.Wait(0.15f);
    EXPECT_NEAR(bell.angle, 0, 1e-3);
    EXPECT_EQ(calledWith, &bell);

    // It adds to a turn that runs meanwhile.
    sprite.Launch(TransformExtension::DoShake(&bell, nullptr, 10, 0.1f));
    engine::tween::BlendTurn(bell, 90, 0.4f).Eased(engine::Ease::Linear);
    stage.Wait(0.6f);
    // The shake's turns add up to 0, so just the 90 degrees of the other turn remain. A shake that
    // set the angle outright would spoil them.
    EXPECT_NEAR(bell.angle, 90, 1e-3);
}

TEST(TransformExtension, ReflectionSwellsAndTurnsThenShrinksBackKeepingTheTurn) {
    Stage stage("[{name: Star, Sprite: {}}]");
    engine::Object& star = stage.Find("Star");
    auto& sprite = stage.Get<engine::Sprite>("Star");
    // A long move that the reflection has to stop; x is still 0 at the end of the test.
    engine::tween::Move(star, Vec3(5, 0, 0), 10);
    bool ended = false;
    // The values come in as parameters because a coroutine keeps those in its own frame. Captures
    // would be gone once this temporary lambda is destroyed, before the routine resumes.
    sprite.Launch([](engine::Ref<engine::Object> star, bool& ended) -> engine::Routine {
        co_await TransformExtension::DoReflection(star, 1, 0.2f, 15, 0.2f);
        ended = true;
    }(&star, ended));
    // Swelling takes 0.2 seconds, so the routine is still waiting at 0.15 and has ended at 0.25.
    // The shrink takes another 0.2 on its own and is over at 0.5.
    stage.Wait(0.15f);
    EXPECT_FALSE(ended);
    EXPECT_GT(star.scale.x, 1.1f);
    stage.Wait(0.1f);
    EXPECT_TRUE(ended) << "without waiting for the shrink";
    EXPECT_GT(star.scale.x, 1);
    EXPECT_NEAR(star.angle, 15, 1e-3);
    stage.Wait(0.25f);
    EXPECT_EQ(star.scale, Vec3(1));
    EXPECT_NEAR(star.angle, 15, 1e-3);
    stage.Wait(1);
    EXPECT_EQ(star.position().x, 0) << "the running move was stopped";
}

TEST(TweenExtension, FlatTweensEndFlatAndTransformTakesOnAnotherObject) {
    Stage stage("[{name: A, at: [1, 1, -1]}, {name: Target, at: [3, 4], scale: 2, turn: 90}]");
    engine::Object& a = stage.Find("A");
    TweenExtension::DoMove2D(a, {2, 2}, false, 0.2f);
    // Starts after 0.1 seconds and lasts 0.2, so at 0.15 it is a quarter done, at 1.25. Without
    // the delay it would stand at 1.75.
    TweenExtension::DoScale2D(a, 2, 0.2f, engine::Ease::Linear, 0.1f);
    stage.Wait(0.15f);
    EXPECT_LT(a.scale.x, 1.5f) << "delayed";
    stage.Wait(0.2f);
    EXPECT_EQ(a.position(), Vec3(2, 2, 0));
    // The scale tween sets z to 2 as well, unlike SetScale2D, which makes it 0. The move does
    // flatten z, from -1 to 0.
    EXPECT_EQ(a.scale, Vec3(2, 2, 2));

    TweenExtension::DoKill(a);
    const engine::Tween move = TweenExtension::DoTransform2D(a, stage.Find("Target"), 0.3f, true, true);
    stage.Wait(0.4f);
    EXPECT_FALSE(move.running());
    EXPECT_EQ(a.position(), Vec3(3, 4, 0));
    EXPECT_EQ(a.scale, Vec3(2));
    EXPECT_FLOAT_EQ(a.angle, 90);

    TweenExtension::DoMove2D(a, {0, 0}, true, 1);
    stage.Wait(0.5f);
    TweenExtension::DoKill(a);
    // Taken right after the kill: the object has to stay here though half of the move's second was
    // left.
    const Vec3 stopped = a.position();
    stage.Wait(1);
    EXPECT_EQ(a.position(), stopped);
}

TEST(AnimationDuration, CoversEightyPercentOfTheShortSideInASecondWithinBounds) {
    Stage stage("[{name: Camera, Camera: {}}]");
    // These points differ in depth only, which does not count, so the lower bound of 0.3 applies.
    EXPECT_FLOAT_EQ(AnimationDuration::GetDefault(Vec3(1, 1, 0), Vec3(1, 1, 5)), 0.3f);
    // 80 percent of 10.8 is 8.64 units a second, so three quarters of that take 0.75 seconds.
    EXPECT_FLOAT_EQ(AnimationDuration::GetDefault(Vec3(0, 0, 0), Vec3(0, 8.64f * 0.75f, 0)), 0.75f);
    // The whole diagonal of about 22 units would take 2.55 seconds and is cut to the upper bound
    // of 1.8.
    EXPECT_FLOAT_EQ(AnimationDuration::GetDefault(Vec3(-9.6f, -5.4f, 0), Vec3(9.6f, 5.4f, 0)), 1.8f);
}

TEST(SkeletalAnimationExtension, ChainsAddsUpAndDressesASkeleton) {
    Stage stage("[{name: Cow, Skeleton: {skeleton: actor, animation: idle}}]");
    using CustomSkeletalAnimationExtension::SkeletalAnimationExtension;
    auto& cow = stage.Get<engine::Skeleton>("Cow");
    EXPECT_FLOAT_EQ(SkeletalAnimationExtension::SkeletalAnimationsTime(cow, {"idle", "sway"}), 2.6f + 2.4f);
    // An unknown animation throws; it does not count as 0 seconds.
    EXPECT_THROW(SkeletalAnimationExtension::SkeletalAnimationsTime(cow, {"fly"}), std::exception);

    SkeletalAnimationExtension::AnimateSkeleton(cow, {"tap", "sway"}, 1, true);
    ASSERT_NE(cow.Current(1), nullptr);
    // No time has passed since the call, yet the last name of the list is already the current one,
    // and the loop flag applies to it.
    EXPECT_EQ(cow.Current(1)->name(), "sway");
    EXPECT_TRUE(cow.Current(1)->loop);
    SkeletalAnimationExtension::AnimateSkeleton(cow, {"sway", "tap"}, 1, false);
    EXPECT_EQ(cow.Current(1)->name(), "tap");
    EXPECT_FALSE(cow.Current(1)->loop);

    SkeletalAnimationExtension::SetSortingOrder(&cow, 4);
    // A null skeleton is ignored.
    SkeletalAnimationExtension::SetSortingOrder(nullptr, 5);
    EXPECT_EQ(cow.order, 4);
    SkeletalAnimationExtension::SetAttachmentToSlot(cow, "body", "");
    EXPECT_TRUE(cow.Pieces().empty());
}

TEST(SpriteRendererExtension, LoadsAPictureByNameAndMeasuresItInTheWorld) {
    Stage stage("[{name: Fruit, scale: [2, 1], Sprite: {}}]");
    using CustomSpriteRendererExtension::SpriteRendererExtension;
    auto& sprite = stage.Get<engine::Sprite>("Fruit");
    SpriteRendererExtension::LoadAsyncResourceAssets(sprite, "things/cow");
    // Despite its name the call has loaded the picture by the time it returns.
    ASSERT_NE(sprite.picture, nullptr);
    // The object's scale counts: a picture of 2 by 2 units at scale (2, 1) measures 4 by 2.
    EXPECT_FLOAT_EQ(SpriteRendererExtension::GetWidth(sprite), 4);
    EXPECT_FLOAT_EQ(SpriteRendererExtension::GetHeight(sprite), 2);
    SpriteRendererExtension::LoadAsyncResourceAssets(sprite, "things/no-such-thing");
    // An unknown name clears the earlier picture.
    EXPECT_EQ(sprite.picture, nullptr);
}

}  // namespace
}  // namespace CoreUtils
