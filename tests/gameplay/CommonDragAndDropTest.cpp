/*
 * Plays drags, shelf loads and idle hints in a small scene with simulated fingers, then checks
 * where things end up and which hooks ran. Open builds the scene, Press, DragTo and Drop send
 * touches in world units, and each touch gets a frame to be handled. A recorder stands in for a
 * game: it logs its hooks in order and, once a shelf is assigned, takes placed items off it.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "gameplay/CommonDragAndDropSystem/CommonShelfController.h"
#include "gameplay/CommonDragAndDropSystem/DragAndDropBase.h"
#include "gameplay/CommonDragAndDropSystem/MultipleItemsHolder.h"
#include "gameplay/Hint/HintController.h"
#include "gameplay/Hint/HintManager.h"
#include "support/Stage.h"

using namespace engine;
using namespace CommonDragAndDropSystem;
using testing::ElementsAre;

namespace {

/// Notes its hooks, and takes placed items off the shelf as a game would.
class HookRecorder : public DragAndDropBase {
public:
    // Passes on the base's fields alone, so a scene can set slots or dropType here, but the shelf
    // has to be assigned by a test.
    static void Describe(Fields<HookRecorder>& fields) { DragAndDropBase::Describe(fields.As<DragAndDropBase>()); }

    std::vector<std::string> hooks;
    Ref<CommonShelfController> shelf;

private:
    void StartDragDrop() override {}
    void CustomActionWhenDrag() override {}
    void CustomActionWhenPointerDown() override { hooks.push_back("down"); }
    void CustomActionWhenPointerUp() override { hooks.push_back("up"); }
    void CustomActionWhenWrong(bool) override { hooks.push_back("wrong"); }
    void CustomActionWhenReturnToBackCompleted(Element&) override { hooks.push_back("back"); }
    void CustomActionWhenObjectPutInPlace(Element& item, Object&) override {
        hooks.push_back("placed");
        if (shelf) shelf->RemoveItemFromShelf(item);
    }
};
ENGINE_COMPONENT(HookRecorder, "HookRecorder");

constexpr Vec2 kHome{0, 3}, kRight{-4, -3}, kOther{4, -3};

class CommonDrag : public testing::Test {
protected:
    // The settings land inside the HookRecorder's braces, after the comma that follows the slots;
    // with none, YAML accepts that trailing comma. The game knows both slots but the item fits
    // only Right, which is what makes a drop on Other wrong rather than a miss.
    void Open(const std::string& settings = "") {
        stage.Open(R"(
- {name: Camera, Camera: {}}
- {name: Right, at: [-4, -3], Sprite: {picture: common/card, width: 2, height: 2}, BoxCollider: {}}
- {name: Other, at: [4, -3], Sprite: {picture: common/card, width: 2, height: 2}, BoxCollider: {}}
- {name: Shelf, Sprite: {picture: common/shelf}, CommonShelfController: {shelfType: ItemsRollIn}}
- {name: Hand, Sprite: {picture: common/hint-hand}, HintController: {hintSpriteRenderer: .}}
- {name: Hints, HintManager: {}}
- name: Game
  HookRecorder: {slots: [/Right, /Other], )" +
                   settings + R"(}
  children:
  - name: Item
    at: [0, 3]
    Sprite: {picture: common/card, width: 2, height: 2}
    CommonDraggableElement: {slotObjects: [/Right], finalScaleValue: 0.5, putInPlaceSortingLayer: 7}
)");
        stage.Frames(2);
    }

    HookRecorder& game() { return stage.Get<HookRecorder>("Game"); }
    CommonDraggableElement& item() { return stage.Get<CommonDraggableElement>("Item"); }
    CommonShelfController& shelf() { return stage.Get<CommonShelfController>("Shelf"); }

    /// Rolls in `count` copies of the item; returns them top first.
    ElementList RollIn(int count) {
        ElementList items;
        for (int i = 0; i < count; ++i)
            items.emplace_back(item().object().Copy(&game().object()).Require<CommonDraggableElement>());
        stage.Frames(2);
        game().shelf = shelf();
        game().Start(shelf().LoadRollInItems(items));
        // Read without a frame in between, so the loading must have filled the list before its
        // first wait. The result is a copy, and a test's indexes stay the same when an item is
        // taken off the shelf later.
        return shelf().shelfChilds;
    }

    void Press(Vec2 at) {
        // Tests speak in world units and the input in screen points; the frame that follows lets
        // the game handle the touch before the next one is sent.
        Input::Get().FingerDown(1, Camera::MainToScreen() * at);
        stage.Frames();
    }
    void DragTo(Vec2 to) {
        Input::Get().FingerMove(1, Camera::MainToScreen() * to);
        stage.Frames();
    }
    void Drop(Vec2 from, Vec2 to) {
        Press(from);
        DragTo(to);
        Input::Get().FingerUp(1);
        stage.Frames();
    }
    static Vec2 At(const Component& component) { return component.transform().position(); }
    static bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; }

    Stage stage;
};

TEST_F(CommonDrag, EachDropGetsItsOutcomeAndHooksInBothModes) {
    // Adding a number shifts both axes, so the first drop lies at (-3.4, -2.4) and calls the up
    // hook after placing; only 0.05 off the slot, it does not. Placed items end on the slot at
    // finalScaleValue 0.5 and order 7, the others at home at scale 1 and order 1.
    const struct {
        Vec2 drop;
        std::vector<std::string> hooks;
        Vec2 end;
        float scale;
        int order;
    } cases[] = {
        {kRight + 0.6f, {"down", "placed", "up"}, kRight, 0.5f, 7},
        {kRight + 0.05f, {"down", "placed"}, kRight, 0.5f, 7},
        {kOther, {"down", "wrong", "up", "back"}, kHome, 1, 1},
        {{0, -3}, {"down", "up", "back"}, kHome, 1, 1},
    };
    for (const char* mode : {"dropType: DropArea", "dropType: SlotObjects, putInPlaceMoveAnimationType: Jump"}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(fmt::format("{} at {}", mode, each.drop.x));
            Open(mode);
            Drop(kHome, each.drop);
            stage.Wait(2);
            EXPECT_EQ(game().hooks, each.hooks);
            EXPECT_TRUE(Near(At(item()), each.end));
            EXPECT_FLOAT_EQ(item().transform().scale.x, each.scale);
            EXPECT_EQ(item().sprite().order, each.order);
        }
    }
}

TEST_F(CommonDrag, BlockedTouchAndInstalledItemsIgnorePresses) {
    Open();
    game().BlockTouch(true);
    Drop(kHome, kRight);
    EXPECT_TRUE(game().hooks.empty());
    game().BlockTouch(false);
    Drop(kHome, kRight);
    stage.Wait(1);
    // The placed item lies on Right now; a press there must add no hooks, so the list keeps just
    // the first drag's two.
    Drop(kRight, kOther);
    EXPECT_THAT(game().hooks, ElementsAre("down", "placed"));
}

TEST_F(CommonDrag, ASecondFingerSendsTheHeldItemHome) {
    Open();
    Press(kHome);
    DragTo({0, 0});
    Input::Get().FingerDown(2, {5, 5});
    stage.Wait(1);
    EXPECT_TRUE(Near(At(item()), kHome));
    EXPECT_FALSE(item().IsDragged());
}

TEST_F(CommonDrag, CarriedSpritesLineUpAndFlyToTheirPlaces) {
    Open("itemCount: CombinedItems");
    auto& holder = item().object().Add<MultipleItemsHolder>();
    item().multipleItemsHolder = holder;
    Object& first = Object::Create("First");
    holder.childPositions = {first, Object::Create("Second")};
    first.SetPosition({1, 2, 0});
    holder.SpawnItems(stage.Get<Sprite>("Other"), 2);
    // Two sprites 2 wide with a gap of 0.5 span 2 + 0.5 + 2 = 4.5, so their middles lie 1.25 to
    // either side of the item, and the collider covers the whole row.
    EXPECT_TRUE(Near(At(*holder.rendObjects.at(0)), kHome - Vec2(1.25f, 0)));
    EXPECT_TRUE(Near(holder.boxCollider2D->bounds().size(), {4.5f, 2}));

    Drop(kHome, kRight);
    stage.Wait(1);
    // On placing, a sprite flies to its own position object, here at (1, 2), not to the slot; that
    // position object ends at scale 0.
    EXPECT_TRUE(Near(At(*holder.rendObjects.at(0)), {1, 2}));
    EXPECT_EQ(holder.rendObjects.at(1)->order, 7);
    EXPECT_EQ(first.scale.x, 0);
}

TEST_F(CommonDrag, TheShelfShowsFourAndARemovalDuringTheRollInReplacesThatPass) {
    Open();
    const ElementList items = RollIn(5);
    stage.Wait(1.1f);
    // The fifth item waits below the screen, whose lower edge is at y = -5.4. The drag then takes
    // the first one off during the roll-in.
    EXPECT_LT(At(*items[4]).y, -5.4f);
    Drop(At(*items[0]), kRight);
    stage.Wait(3);
    EXPECT_TRUE(Near(At(*items[0]), kRight));
    // The shelf's visible strip ends at the screen's right edge, 9.6, so items sit half its width
    // inside. The remaining four move up a place: y = 3.84, 1.28, -1.28 and -3.84.
    const float x = 9.6f - shelf().GetVisibleWidth() / 2;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(At(*items[i + 1]), {x, 3.84f - 2.56f * i})) << i;
}

TEST_F(CommonDrag, AnItemCaughtOnItsWayBackAndPlacedStaysPlaced) {
    Open("moveSpeed: 0.5");
    const ElementList items = RollIn(3);
    stage.Wait(3);
    Drop(At(*items[0]), {-4, 3});
    // Slow moves keep the first item in flight while the third is taken off the shelf. It is then
    // caught at its current spot and placed, and neither the unfinished return nor the shelf may
    // pull it off the slot.
    shelf().RemoveItemFromShelf(*items[2]);
    stage.Frames(3);
    ASSERT_TRUE(items[0]->isReturningBack);
    Drop(At(*items[0]), kRight + 0.5f);
    stage.Wait(3);
    EXPECT_FALSE(items[0]->isReturningBack);
    EXPECT_TRUE(Near(At(*items[0]), kRight));
}

TEST_F(CommonDrag, AShelfWhereNothingFitsScalesInOneItem) {
    Open();
    // At scale 6 the 2-unit picture is 12 high, more than the screen's 10.8. The scale is set
    // before copying so that the twin has it too; the shelf centres one item at y = 0 and leaves
    // the twin at home, its size unchanged.
    item().transform().scale = Vec3(item().initScale = 6);
    const Ref<CommonDraggableElement> twin = item().object().Copy().Require<CommonDraggableElement>();
    game().Start(shelf().LoadScaleInItems({item(), twin}, 0));
    stage.Wait(2);
    EXPECT_NEAR(At(*shelf().shelfChilds.at(0)).y, 0, 0.01);
    EXPECT_TRUE(Near(At(*shelf().shelfChilds.at(1)), kHome));
    EXPECT_EQ(twin->transform().scale.x, 6);
    EXPECT_EQ(twin->sprite().color.a, 1);
}

// An item already in the child's hand when the shelf scales its items in keeps its size: grown in as well, it would
// end at its shelf size on its slot, the scale-in outlasting the placing pulse.
TEST_F(CommonDrag, AnItemHeldWhenTheShelfScalesInIsPlacedAtItsFinalSize) {
    Open();
    game().Start(shelf().LoadScaleInItems({item()}, 0));
    stage.Wait(0.2f);
    Press(At(item()));
    stage.Wait(0.4f);  // the scale-in begins while it is held
    DragTo(kRight + 0.6f);
    Input::Get().FingerUp(1);
    stage.Wait(2);
    EXPECT_THAT(game().hooks, ElementsAre("down", "placed", "up"));
    EXPECT_FLOAT_EQ(item().transform().scale.x, 0.5f);
    EXPECT_EQ(item().sprite().color.a, 1);
}

TEST_F(CommonDrag, TheHintLeavesOutThingsThatHaveNoPlaceYet) {
    Open();
    auto& hints = stage.Get<HintManager>("Hints");
    const HintController& hand = *HintController::Instance();
    CommonDraggableElement& placeless = item().object().Copy(&game().object()).Require<CommonDraggableElement>();
    placeless.slotObjects.clear();
    placeless.object().SetPosition(Vec3(-4, 3, 0));
    stage.Frames(1);

    // Only the thing without a place: no hint, and no throw.
    hints.ChooseToShowDragHint(ElementList{placeless});
    stage.Wait(9);
    EXPECT_FALSE(hand.PointedAt());

    // Beside one with a place, the hint always shows that one, whichever it draws.
    for (int spell = 0; spell < 4; ++spell) {
        hints.ChooseToShowDragHint(ElementList{placeless, item()});
        stage.Wait(8.5f);
        ASSERT_TRUE(hand.PointedAt());
        EXPECT_TRUE(Near(hand.PointedAt().value(), kHome));
    }
}

// A child follows the hand. A place whose middle is off the screen is shown where the carried thing, 2 units across,
// would lie wholly on it and on the screen (the screen's edge is at x = -9.6); a thing off the screen is left for one
// on it, whichever the hint drew.
TEST_F(CommonDrag, TheHintShowsOnlyWhatLiesWhollyOnTheScreen) {
    Open();
    auto& hints = stage.Get<HintManager>("Hints");
    const HintController& hand = *HintController::Instance();
    Object& right = stage.Find("Right");
    right.SetPosition(Vec3(-10, -3, 0));
    // Now 4 wide around x = -10, the place reaches from -12 to -8. The hand should end where the
    // 2-wide item just clears the screen's edge: -9.6 + 1 = -8.6. The copy at x = 11 lies past the
    // right edge, 9.6.
    right.Require<BoxCollider>().size = Vec2(4, 2);
    CommonDraggableElement& outside = item().object().Copy(&game().object()).Require<CommonDraggableElement>();
    outside.object().SetPosition(Vec3(11, 3, 0));
    stage.Frames(1);

    for (int spell = 0; spell < 4; ++spell) {
        hints.ChooseToShowDragHint(ElementList{outside, item()});
        stage.Wait(8.5f);
        ASSERT_TRUE(hand.PointedAt());
        EXPECT_TRUE(Near(hand.PointedAt().value(), kHome));
        stage.Wait(2.2f);
        ASSERT_TRUE(hand.PointedAt());
        EXPECT_TRUE(Near(hand.PointedAt().value(), {-8.6f, -3})) << hand.PointedAt()->x;
        hints.StopHint();
        stage.Wait(1);
    }
}

TEST_F(CommonDrag, TheHintShowsTheDragAfterEveryIdleSpellUntilNothingIsLeft) {
    Open();
    auto& hints = stage.Get<HintManager>("Hints");
    const HintController& hand = *HintController::Instance();
    // Counted from this call: nothing at 7.9 s, over the item at 8.4, dragging at 8.9, lifted at
    // the slot at 10.6, gone at 11.6. At 16.4 the hand is back, 5.8 s after it was last seen, so
    // the next show does not wait a further 8 s after the first has ended.
    hints.ChooseToShowDragHint(ElementList{item()});
    stage.Wait(7.9f);
    EXPECT_FALSE(hand.PointedAt());
    stage.Wait(0.5f);
    EXPECT_TRUE(Near(hand.PointedAt().value(), kHome));
    EXPECT_FALSE(hand.Pressing());
    stage.Wait(0.5f);
    EXPECT_TRUE(hand.Pressing());  // on its way from the item to the slot
    stage.Wait(1.7f);
    EXPECT_TRUE(Near(hand.PointedAt().value(), kRight));
    EXPECT_FALSE(hand.Pressing());  // lifted
    stage.Wait(1);
    EXPECT_FALSE(hand.PointedAt());
    stage.Wait(4.8f);
    EXPECT_TRUE(hand.PointedAt());

    // Stopped in mid-show, the hand vanishes at once and is free for the next one.
    item().SetAsInstalled();
    hints.ChooseToShowDragHint(ElementList{item()});
    EXPECT_FALSE(hand.PointedAt());
    // The tap hint takes its point when asked: Other moves away afterwards and the hand still
    // shows the old spot.
    hints.ChooseToShowTapHint(&stage.Find("Other"));
    stage.Find("Other").SetPosition(Vec3(0));
    stage.Wait(8.5f);
    EXPECT_TRUE(Near(hand.PointedAt().value(), kOther));
}

TEST_F(CommonDrag, WithoutReturnsARejectedItemLiesWhereItWasDropped) {
    Open("returnBackWhenNotInstalled: false");
    Drop(kHome, {0, -3});
    stage.Wait(1);
    EXPECT_TRUE(Near(At(item()), {0, -3}));
    // No item lies at Other, so this press adds nothing; nor does the drag of the item once its
    // type is Touch. The list keeps the first drop's two hooks, with no back hook, as nothing
    // returned.
    Drop(kOther, kOther);
    item().objectDragType = CommonDraggableElement::ObjectDragType::Touch;
    Drop({0, -3}, kRight);
    EXPECT_EQ(item().sprite().order, 49);
    EXPECT_THAT(game().hooks, ElementsAre("down", "up"));
}

TEST(CommonShelf, ItsVisibleWidthFollowsTheScreensShape) {
    const std::pair<int, float> cases[] = {{1540, 2.4f}, {1550, 2.8f}, {1900, 2.8f}, {1910, 2.94315f}};
    for (const auto& [width, visible] : cases) {
        EngineOptions options;
        options.screenWidth = width;
        options.screenHeight = 1000;
        Stage stage(
            "[{name: Shelf, Sprite: {picture: common/shelf, width: 4, height: 10.8}, CommonShelfController: {}}]",
            options);
        EXPECT_NEAR(stage.Get<CommonShelfController>("Shelf").GetVisibleWidth(), visible, 1e-3) << width;
        // Half the screen is 5.4 high, so its right edge is at 5.4 times the shape: 1.91 gives
        // 10.314. Above 1.9 the whole shelf, 4 wide, is on the screen while GetVisibleWidth
        // reports 2.94315.
        const float onScreen = 5.4f * width / 1000 - stage.Get<Sprite>("Shelf").bounds().min.x;
        EXPECT_NEAR(onScreen, width > 1900 ? 4 : visible, 1e-3) << width;
    }
}

}  // namespace
