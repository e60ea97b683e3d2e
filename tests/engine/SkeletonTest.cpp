/*
 * Plays small rigs frame by frame and checks the drawn pieces, the log of started and completed
 * animations, and the texts of errors. The fixture's rig has two bones and a single slot, so one
 * position shows how tracks, blends and attachments add up. A frame lasts 1/60 second, which makes
 * 15 frames a quarter of a one-second animation. Some tests replace the rig through SetData or
 * open another scene.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/UiSkeleton.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::shared_ptr<SkeletonData> Read(const std::string& yaml) {
    return SkeletonData::Read(Data::Parse(yaml, "rig.yaml"));
}

class SkeletonTest : public testing::Test {
protected:
    // At rest the hand is at 100 + 50 = 150 on x. With `mix: 0` an animation takes over at once
    // unless a call gives a blend time, so the expected positions need no blending worked in.
    SkeletonTest() {
        player.SetData(Read(R"(
mix: 0
bones:
  arm: {at: [100, 0]}
  hand: {parent: arm, at: [50, 0]}
slots:
  hand: {attachments: {open: common/star, shut: {picture: common/puff, at: [0, 7]}}}
animations:
  idle: {length: 1}
  reach: {ease: Linear, arm.x: {1: 60}, events: {0: go, 0.5: [sound hop high, half], 1: end}}
  back: {like: reach, mirror: true, length: 2}
  lift: {arm.turn: {0: 90}, hand.show: {0.5: shut}, length: 1}
)"));
        // The log holds "+name" for a start and "-name" for a completion, in the order in which
        // the handlers run.
        player.Started().Subscribe(player, [this](const TrackEntry& entry) { heard.push_back("+" + entry.name()); });
        player.Completed().Subscribe(player, [this](const TrackEntry& entry) { heard.push_back("-" + entry.name()); });
    }

    // Piece 0 is the hand because the rig has no other slot. If the slot shows nothing, there is
    // no piece and `at` throws.
    void ExpectHandAt(float x, float y) {
        const Vec2 at = player.Pieces().at(0).placement.origin;
        EXPECT_NEAR(at.x, x, 0.1);
        EXPECT_NEAR(at.y, y, 0.1);
    }

    // Declared before `player`, which is looked up in it.
    Stage stage{"[{name: Rig, Skeleton: {skeleton: actor}}]"};
    Skeleton& player = stage.Get<Skeleton>("Rig");
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, TracksCombineAndAFinishedAnimationHolds) {
    player.Play(0, "reach", false);
    stage.Frames(15);
    // A quarter of reach moves the arm by 60 * 0.25 = 15, and 100 + 15 + 50 = 165.
    ExpectHandAt(165, 0);
    player.Play(1, "lift", false);
    // The arm stands at 115 and is turned by 90 degrees, so the hand's 50 points up. No frame has
    // run since Play: a new track shows at once.
    ExpectHandAt(115, 50);
    stage.Frames(120);
    // Reach has ended and holds the arm at 160. The attachment's offset (0, 7), turned by 90
    // degrees, becomes (-7, 0), hence 153.
    ExpectHandAt(153, 50);  // the other attachment, offset along the turned bone
    player.ClearTrack(1);
    player.Play(0, "back", false);
    stage.Frames(60);
    // After one of its two seconds the mirrored reach has moved the arm by -30: 150 - 30 = 120.
    ExpectHandAt(120, 0);
}

TEST_F(SkeletonTest, OneAnimationBlendsIntoTheNext) {
    player.Play(0, "reach", false);
    stage.Frames(60);
    player.PlayEmpty(0, 0.5f);
    stage.Frames(15);
    // Half of the blend time has passed, so half of the 60 is left: 150 + 30.
    ExpectHandAt(180, 0);
    stage.Frames(16);
    ExpectHandAt(150, 0);
}

TEST_F(SkeletonTest, AQueueWaitsForTheLoopsEndOrForItsDelay) {
    player.Queue(0, "idle", true);
    stage.Frames(90);
    player.Queue(0, "reach", false);
    // Reach waits for idle's second loop to end at frame 120. The delay counts from reach's start,
    // so lift begins 15 frames later, at 135. The checks at frames 119 and 134 fall just before
    // these changes. Reach is cut off, so no "-reach" is heard.
    player.Queue(0, "lift", false, 0.25f);
    stage.Frames(29);
    EXPECT_THAT(heard, ElementsAre("+idle", "-idle"));
    stage.Frames(15);
    EXPECT_EQ(player.Current(0)->name(), "reach");
    stage.Frames(200);
    EXPECT_THAT(heard, ElementsAre("+idle", "-idle", "-idle", "+reach", "+lift", "-lift"));
}

TEST_F(SkeletonTest, EventsFireOnceInEveryLoopOfAStretchedAnimation) {
    player.Fired().Subscribe(player, [&](const TrackEntry&, const AnimationEvent& event) {
        heard.push_back(event.name + ":" + event.text);
    });
    // Squeezes the one-second timeline into half a second, so its events at 0, 0.5 and 1 come at
    // 0, 0.25 and 0.5 seconds. Frame 46 lies just past the middle of the second loop, at 0.75
    // seconds.
    player.data().RequireAnimation("reach").duration = 0.5f;
    player.Play(0, "reach", true);
    stage.Frames(46);
    EXPECT_THAT(heard, ElementsAre("+reach", "go:", "sound:hop high", "half:", "end:", "-reach",
                                   "go:", "sound:hop high", "half:"));
}

TEST_F(SkeletonTest, HandlersMayChangeTheTrackOrDestroyTheSkeleton) {
    player.Play(0, "reach", true).Completed.Subscribe(player, [&] { player.Play(0, "lift", false); });
    stage.Frames(61);
    // Swaps the data and destroys the object while the player is still reporting the completion.
    // The log must get its "-lift" even so.
    player.Current(0)->Completed.Subscribe(player, [&] {
        player.SetData(SkeletonData::Load("actor"));
        player.object().Destroy();
    });
    stage.Frames(90);
    // "+lift" comes before "-reach" because the entry's own handler runs before the player's and
    // starts lift from within.
    EXPECT_THAT(heard, ElementsAre("+reach", "+lift", "-reach", "-lift"));
}

TEST_F(SkeletonTest, CodeDressesASlot) {
    player.SetAttachment("hand", "shut");
    player.SetSlotColor("hand", {1, 0, 0, 0.5f});
    ExpectHandAt(150, 7);
    EXPECT_EQ(player.Pieces().at(0).color, (Color{1, 0, 0, 0.5f}));
    player.SetAttachment("hand", "none");
    EXPECT_TRUE(player.Pieces().empty());
}

TEST_F(SkeletonTest, ExtendingChangesOnlyWhatIsGiven) {
    player.SetData(Read("{extends: actor, slots: {body: common/sun, cape: {picture: common/star, behind: body}}}"));
    // Pieces come in drawing order, back to front: the cape is behind the body and therefore
    // first.
    const auto pieces = player.Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].picture, Picture::Load("common/star").get());
    EXPECT_EQ(pieces[1].picture, Picture::Load("common/sun").get());
    EXPECT_NEAR(pieces[1].placement.x.x, 200.f / 300, 1e-3);
    EXPECT_NE(player.data().FindAnimation("idle"), nullptr);
}

TEST_F(SkeletonTest, AMistakeNamesItsLineAndTheChoices) {
    const std::pair<const char*, const char*> cases[] = {
        {"bones: {leg: {parent: hip}}", "root"},
        {"slots: {hat: {picture: common/star, sise: 3}}", "size"},
        {"animations: {a: {root.trun: {1: 5}}}", "turn"},
        {"animations: {a: {root.move: {1: 5}}}", "not a value for move"},
        {"animations: {a: {root.x: {1: 5 Quick}}}", "OutQuad"},
        {"extends: nobody", "actor"},
    };
    for (const auto& [yaml, advice] : cases) {
        EXPECT_THAT([text = yaml] { Read(std::string("mix: 0\n") + text); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("rig.yaml:2"), HasSubstr(advice))));
    }
    EXPECT_THAT([&] { stage.Open("[{name: A, Skeleton: {skeleton: actor, animation: idel}}]"); },
                testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Test.yaml:1"), HasSubstr("idle"))));
}

TEST_F(SkeletonTest, ACopyPlaysByItselfAndUiUnitsArePictureUnits) {
    // Replaces the fixture's scene, so `player` is not used from here on.
    stage.Open(R"([{name: Cow, Skeleton: {skeleton: actor, animation: idle}},
                   {name: Sun, UiSkeleton: {skeleton: actor, pictures: {body: common/sun}}}])");
    auto& cow = stage.Get<Skeleton>("Cow");
    EXPECT_NEAR(cow.bounds().size().x, 2, 0.01);
    // 200 against the 2 of the scene skeleton above: a hundred picture units make one scene unit.
    EXPECT_NEAR(stage.Get<UiSkeleton>("Sun").bounds().size().x, 200, 1);
    EXPECT_EQ(stage.Get<UiSkeleton>("Sun").Pieces().at(0).picture->name(), "sun");

    auto& calf = cow.object().Copy().Require<Skeleton>();
    calf.PlayOnce("tap");
    stage.Frames(18);
    // Only the calf has left the ground, so the copy shares no playing state with the cow. Once
    // the tap is over it returns to idle by itself.
    EXPECT_GT(calf.bounds().min.y, cow.bounds().min.y + 0.4f);
    stage.Wait(1);
    EXPECT_EQ(calf.Current(0)->name(), "idle");
}

TEST_F(SkeletonTest, EverySkeletonOfTheAppLoads) {
    // Names the skeleton on failure and goes on, so one run lists all that do not load.
    for (const std::string& name : SkeletonData::Names()) EXPECT_NO_THROW(SkeletonData::Load(name)) << name;
}

}  // namespace
