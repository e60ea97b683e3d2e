/*
 * Plays the parental gate as a grown-up would, by tapping keys, the close cross and the back key
 * in a running app, and checks what the asking object is told. GateRoad starts the app on a test
 * scene, where a tap on a star opens the gate and a caller object counts passes and failures. The
 * tests read the right sum from the gate's own math controller, since problems differ from run to
 * run. Waits matter throughout: the gate ignores input while its panel moves, and it answers only
 * after the panel has gone.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "drive/Driver.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sounds.h"
#include "engine/base/BuildInfo.h"
#include "engine/locale/Localization.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "parents/ParentalGateMath/ParentalGateMath.h"
#include "parents/ParentalGateMath/ParetalGateTitle.h"
#include "shell/GateCaller.h"
#include "support/ShotPixels.h"
#include "support/Stage.h"

namespace {

using ParentalGateMathUtils::ParentalGateMath;
using testing::Contains;
using testing::IsEmpty;

constexpr const char* kGate = "/[Parental Gate]";
constexpr float kOpening = 1;  // the panel has come in and waits for digits
constexpr float kClosing = 0.8f;

/// The gate over a plain screen, asked for by a star that counts its answers.
class GateRoad {
public:
    // The folder is moved on into the options, and the app is built from them before the body
    // runs. The wait gives the scene time to settle before the first tap.
    explicit GateRoad(int width = 1920, int height = 1080, std::string dataFolder = "")
        : app(Options(width, height, std::move(dataFolder))) {
        app.Wait(1);
    }

    // Static, because it is called while the app member is still being built.
    static drive::Options Options(int width, int height, std::string dataFolder) {
        drive::Options options;
        options.engine.dataFolder = std::move(dataFolder);
        options.engine.assetFolders = {engine::build::AssetsFolder(), engine::build::TestAssetsFolder()};
        options.engine.screenWidth = width;
        options.engine.screenHeight = height;
        options.scene = "GateTest";
        return options;
    }

    // Returns only when the gate accepts digits. A test that needs the gate still coming in has to
    // tap the star itself.
    void Ask() {
        app.Tap(app.Find("Ask").rect.center());
        app.Wait(kOpening);
    }
    // Does not wait afterwards, so two calls in a row act as two quick taps.
    void Type(int digit) {
        app.Tap(app.Find(std::string(kGate) + "/Panel/Keys/" + std::to_string(digit)).rect.center());
    }
    // Meant for 10 to 99. For 7 it would tap 0 and then 7, and since a leading 0 is replaced, only
    // one digit would be in.
    void TypeNumber(int number) {
        Type(number / 10);
        Type(number % 10);
    }
    ParentalGateMath& gate() const { return *ParentalGateMath::instance(); }
    // Belongs to the problem on show, so it has to be read again after every wrong answer.
    int answer() const { return gate().mathController->answer(); }
    TestGateCaller& caller() const { return engine::World::Get().Find("Ask")->Require<TestGateCaller>(); }
    /// Its image shows and takes touches.
    bool ClearButtonShown() const {
        // The button fades, so the result depends on the moment: tests wait 0.3 seconds after a
        // tap before they ask.
        const auto& image = gate().clearAnswerButton->object().Require<engine::Image>();
        return image.raycastTarget && image.color.a > 0.5f;
    }

    drive::Driver app;
};

TEST(ParentalGateTest, OpensForTheRightSumOnlyAndSaysSoOnceItHasLeftTheScreen) {
    GateRoad road;
    road.Ask();
    EXPECT_TRUE(ParentalGateMath::IsShown());
    // Taken before any digit is typed, so the voice is not mixed with the sounds of the answers.
    const auto spoken = road.app.TakeSounds();
    EXPECT_TRUE(std::ranges::any_of(spoken, [](const std::string& clip) {
        return clip.starts_with("localization/en/title-");
    })) << "the gate asks aloud for a grown-up";

    for (int attempt = 0; attempt < 3; ++attempt) {
        // One more than the sum is wrong but still has two digits, as 46 for 45. Only 99 would
        // grow to three, so it gets 98.
        const int wrong = road.answer() == 99 ? 98 : road.answer() + 1;
        road.TypeNumber(wrong);
        EXPECT_THAT(road.app.TakeSounds(), Contains("wrong"));
        road.app.Wait(2);  // the panel shakes and a new problem comes in
        EXPECT_TRUE(road.gate().touchEnabled);
    }
    // Neither count may move: after a wrong sum the gate sets a new problem and the caller goes on
    // waiting.
    EXPECT_EQ(road.caller().passed + road.caller().failed, 0) << "a wrong answer is never reported";

    road.TypeNumber(road.answer());
    EXPECT_THAT(road.app.TakeSounds(), Contains("correct"));
    road.app.Wait(0.5);
    EXPECT_EQ(road.caller().passed, 0) << "not before the panel has gone";
    // Together with the half second above this makes 1.3 seconds since the last digit.
    road.app.Wait(kClosing);
    EXPECT_EQ(road.caller().passed, 1);
    EXPECT_EQ(road.caller().failed, 0);
    EXPECT_TRUE(road.caller().shownWhilePassing);
    EXPECT_FALSE(ParentalGateMath::IsShown());
    EXPECT_THAT(road.app.TakeErrors(), IsEmpty());
}

TEST(ParentalGateTest, EveryWayOutWhileWaitingFailsAndNoneWorksWhileTheGateIsBusyOrHidden) {
    enum class Way { CloseButton, Beside, BackKey };
    for (const Way way : {Way::CloseButton, Way::Beside, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        GateRoad road;
        const auto leave = [&] {
            if (way == Way::CloseButton) road.app.Tap(road.app.Find(std::string(kGate) + "/Panel/Close").rect.center());
            // A point near the lower left corner of the 1920x1080 screen, outside the panel.
            if (way == Way::Beside) road.app.Tap({30, 1050});
            if (way == Way::BackKey) road.app.Back();
        };
        leave();  // hidden: nothing to close
        // Ask is not used here, since it would wait until the panel is in place. After 0.2 seconds
        // the panel is still moving and the way out must do nothing.
        road.app.Tap(road.app.Find("Ask").rect.center());
        road.app.Wait(0.2);
        leave();  // still coming in
        road.app.Wait(kOpening);
        EXPECT_TRUE(ParentalGateMath::IsShown());
        // Neither of the two early attempts may have counted, nor may they have closed the gate.
        EXPECT_EQ(road.caller().failed, 0);

        leave();
        road.app.Wait(kClosing);
        // Exactly one failure, from the only attempt made while the gate was waiting for digits.
        EXPECT_EQ(road.caller().failed, 1);
        EXPECT_EQ(road.caller().passed, 0);
        EXPECT_FALSE(ParentalGateMath::IsShown());
        road.app.Wait(1);
        leave();
        road.app.Wait(kClosing);
        EXPECT_EQ(road.caller().failed, 1) << "a hidden gate calls nobody";
    }
}

TEST(ParentalGateTest, ALeadingZeroIsReplacedAndTheClearButtonComesAndGoesWithOneDigit) {
    GateRoad road;
    road.Ask();
    EXPECT_FALSE(road.ClearButtonShown());
    road.Type(0);
    road.app.Wait(0.3);
    EXPECT_TRUE(road.ClearButtonShown());
    // The sum is at least 21, so its first digit is never 0 and the replacement can be told from
    // the 0 before it. For 45 the input becomes 4, and the gate does not take 04 for a full
    // answer.
    road.Type(road.answer() / 10);  // replaces the 0
    EXPECT_EQ(road.gate().mathController->input, road.answer() / 10);
    road.app.Tap(road.app.Find(std::string(kGate) + "/Panel/Clear").rect.center());
    road.app.Wait(0.3);
    EXPECT_FALSE(road.ClearButtonShown());
    // An empty input is held as -1, because 0 is a digit that can be typed.
    EXPECT_EQ(road.gate().mathController->input, -1);

    road.Type(road.answer() / 10);
    road.app.Wait(0.3);
    EXPECT_TRUE(road.ClearButtonShown());
    road.Type(road.answer() % 10);
    // Checked without any wait: touches must be off as soon as the second digit is in, not only
    // when the panel starts to move.
    EXPECT_FALSE(road.gate().touchEnabled) << "a third digit cannot arrive";
    road.app.Wait(0.3);
    EXPECT_FALSE(road.ClearButtonShown());
    road.app.Wait(kClosing);
    EXPECT_EQ(road.caller().passed, 1);
}

TEST(ParentalGateTest, TwoQuickDigitsLeaveNoClearButtonOverTheNextProblem) {
    GateRoad road;
    road.Ask();
    const engine::Rect clear = road.app.Find(std::string(kGate) + "/Panel/Clear").rect;
    // The reference picture of the button's place is taken before any digit, while the button is
    // certainly not drawn.
    const std::vector<std::uint32_t> without = shot::Crop(road.app.Shot(), clear);
    // Two taps a frame apart: the second digit comes while the button is still fading in.
    const int wrong = road.answer() == 99 ? 98 : road.answer() + 1;
    road.TypeNumber(wrong);
    // Long enough for the shake, for the new problem to come in and for any fade that is still
    // running to end.
    road.app.Wait(2.5);
    ASSERT_TRUE(road.gate().touchEnabled) << "the next problem waits for digits";
    // Compares every pixel, so even a faint rest of the button would show, which the alpha limit
    // in ClearButtonShown would let pass. Comparing inside EXPECT_TRUE keeps a failure from
    // printing the whole lists.
    EXPECT_TRUE(shot::Crop(road.app.Shot(), clear) == without) << "the clear button is drawn";
    EXPECT_FALSE(road.ClearButtonShown());
    // A digit typed slowly still brings the button, and the clear button still clears.
    road.Type(road.answer() / 10);
    road.app.Wait(0.3);
    EXPECT_FALSE(shot::Crop(road.app.Shot(), clear) == without);
    road.app.Tap(clear.center());
    road.app.Wait(0.3);
    EXPECT_EQ(road.gate().mathController->input, -1);
    EXPECT_TRUE(shot::Crop(road.app.Shot(), clear) == without);
    EXPECT_THAT(road.app.TakeErrors(), IsEmpty());
}

TEST(ParentalGateTest, ANewShowStartsWithoutTheClearButtonLeftFromTheLast) {
    GateRoad road;
    road.Ask();
    // One digit only: it brings the clear button and leaves the answer unfinished, so the gate is
    // left with both in place.
    road.Type(road.answer() / 10);
    road.app.Back();
    road.app.Wait(kClosing + 0.5f);
    road.Ask();
    EXPECT_FALSE(road.ClearButtonShown());
    EXPECT_FALSE(road.gate().mathController->hasInput);
}

TEST(ParentalGateTest, ACallbackWhoseOwnerHasGoneIsDropped) {
    GateRoad road;
    road.Ask();
    int calls = 0;
    auto& holder = engine::Object::Create("Holder");
    // Shown directly, with the holder as owner of both callbacks. They raise the same counter, so
    // a count of zero proves that neither ran.
    road.gate().Show(&holder, [&] { ++calls; }, [&] { ++calls; }, true);
    road.app.Wait(kOpening);
    // The owner goes while the gate is up; the short wait lets the removal take effect before the
    // sum is typed.
    holder.Destroy();
    road.app.Wait(0.1);
    road.TypeNumber(road.answer());
    road.app.Wait(2);
    EXPECT_EQ(calls, 0);
    // Dropping the callback must not keep the gate open: it still closes after the right sum.
    EXPECT_FALSE(ParentalGateMath::IsShown());
    EXPECT_THAT(road.app.TakeErrors(), IsEmpty());
}

TEST(ParentalGateTest, TheMusicThatIsHeardIsLoweredWhileTheGateIsUpWithoutWritingToDisk) {
    std::string folder = testing::TempDir() + "orvel-gate-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer. It
    // returns null on failure, which ends the test here.
    ASSERT_TRUE(mkdtemp(folder.data()));
    GateRoad road(1920, 1080, folder);
    const auto settings = std::filesystem::path(folder) / "settings.db";
    // No file yet is a state of its own: two empty results compare equal, so the check also holds
    // if nothing has been stored at all.
    const auto lastWrite = [&]() -> std::optional<std::filesystem::file_time_type> {
        if (!std::filesystem::exists(settings)) return std::nullopt;
        return std::filesystem::last_write_time(settings);
    };
    // Looped, so that the tune cannot run out during the waits, and its id stays good for finding
    // it in the mixer.
    const int tune = engine::Sounds::Get().PlayMusic(engine::Clip::Load("music/MainMenu"), {.loop = true});
    road.app.Wait(2);
    // The later checks are relative to this level: a tune heard at 0.5 must drop to 0.15 and then
    // come back to 0.5.
    const float heard = engine::Mixer::Get().Find(tune)->volume;
    const auto written = lastWrite();
    road.app.Wait(2);
    EXPECT_EQ(lastWrite(), written) << "an unchanged volume is not stored again";

    road.Ask();
    EXPECT_NEAR(engine::Mixer::Get().Find(tune)->volume, 0.3f * heard, 0.01f);
    road.app.Back();
    road.app.Wait(kClosing + 0.2f);
    EXPECT_NEAR(engine::Mixer::Get().Find(tune)->volume, heard, 0.01f);
    std::filesystem::remove_all(folder);
}

TEST(ParentalGateTest, EasyProblemsHaveAOneDigitRightNumberAndHardOnesTwoDigits) {
    GateRoad road;
    auto& math = *road.gate().mathController;
    for (const bool hard : {false, true}) {
        // Problems are drawn at random, so each kind is made many times and only its limits are
        // checked.
        for (int problem = 0; problem < 40; ++problem) {
            math.GenerateMathTask({}, hard);
            const int left = math.leftNumber(), right = math.rightNumber();
            // This image is needed only when the right number has a second digit, so it is
            // switched off for easy problems.
            EXPECT_EQ(math.numbersImage[2]->object().activeSelf(), hard);
            // The lower limit also keeps every sum at two digits, as the typing helper and the two
            // answer places need.
            EXPECT_GE(left + right, 21);
            EXPECT_LE(left + right, hard ? 88 : 78);
            if (hard) {
                // The right number is a whole ten, as in 34 + 20, so the ones of the left number
                // stand unchanged in the sum.
                EXPECT_EQ(right % 10, 0);
                EXPECT_LE(left % 10 + right % 10, 9) << "no carry";
            } else {
                // Here the left number is the whole ten. The largest case is 70 + 8, which gives
                // the limit of 78 above.
                EXPECT_EQ(left % 10, 0);
                EXPECT_LT(right, 9);
            }
        }
    }
}

TEST(ParentalGateTest, TheCanvasIsScaledForTheShapeOfTheScreen) {
    // Match 0 scales by the width alone and 1 by the height alone, so the other reference side can
    // be 0. The upright 1536x2048 screen gets 1536 / 1170, about 1.31, and 1920x1080 gets 1080 /
    // 940, about 1.15.
    const struct {
        int width, height;
        engine::Vec2 reference;
        float match;
    } screens[] = {{1536, 2048, {1170, 0}, 0}, {1920, 1080, {0, 940}, 1}, {2048, 1536, {0, 1170}, 1}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        GateRoad road(screen.width, screen.height);
        const auto& scaler = *road.gate().canvasScaler;
        EXPECT_EQ(scaler.referenceResolution, screen.reference);
        EXPECT_EQ(scaler.match, screen.match);
    }
}

// A grown-up must see the whole sum, every key and the close cross, however the screen is held.
TEST(ParentalGateTest, ThePanelLiesWhollyOnEveryShapeOfScreen) {
    constexpr std::uint32_t kCard = 0xfff6e3;
    for (const auto& [width, height] :
         {std::pair{1080, 1920}, {1080, 2400}, {1536, 2048}, {1024, 768}, {1920, 1080}, {2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        GateRoad road(width, height);
        road.Ask();
        // Taken before any digit is typed, so the pixel checks below see the panel at rest.
        const engine::Bitmap shot = road.app.Shot();
        const engine::Rect screen{{0, 0}, {float(width), float(height)}};
        // Both corners must lie inside the screen, which for an upright rectangle means that all
        // of it does.
        auto expectOnScreen = [&](const std::string& part) {
            const engine::Rect rect = road.app.Find(std::string(kGate) + "/Panel/" + part).rect;
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << part << " is cut off";
        };
        for (const char* part : {"Card", "Close", "Problem/LeftTens", "Problem/SecondAnswer", "Keys/1", "Keys/0"}) {
            expectOnScreen(part);
        }
        // The card never reaches the screen's edges, and the close cross is drawn over its corner.
        int cut = 0;
        // Looks at the first and last pixel of every fourth row. This catches a card that is drawn
        // wider than its rectangle says, which the check of the rectangles cannot.
        for (int y = 0; y < height; y += 4) {
            cut += shot::Rgb(shot, {0, float(y)}) == kCard || shot::Rgb(shot, {width - 1.f, float(y)}) == kCard;
        }
        EXPECT_EQ(cut, 0) << "rows where the card meets an edge";
        const engine::Rect close = road.app.Find(std::string(kGate) + "/Panel/Close").rect;
        // Being laid out is not enough: more than half of the cross's area must differ from the
        // card's colour, or the card covers it.
        EXPECT_GT(shot::ShareNot(shot, close, kCard), 0.5f) << "the close cross is not drawn";
        // And it still answers.
        road.TypeNumber(road.answer());
        road.app.Wait(kClosing + 0.5f);
        EXPECT_EQ(road.caller().passed, 1);
        EXPECT_THAT(road.app.TakeErrors(), IsEmpty());
    }
}

TEST(ParentalGateTitleTest, FallsBackToEnglishAndUsesTheThaiFontForThai) {
    Stage stage;
    auto& localization = engine::Localization::Get();
    using ParentalGateMathUtils::ParetalGateTitle;
    ASSERT_TRUE(localization.SetLanguageCode("en"));
    EXPECT_EQ(ParetalGateTitle::GetDefaultLanguageQuitTitle(), "Solve the problem to continue");
    ASSERT_TRUE(localization.SetLanguageCode("de"));
    // German has no entry in this small table, so the English one is taken.
    EXPECT_EQ(ParentalGateMathUtils::TitleFor({{"en", "English"}, {"fr", "French"}}), "English");
    ASSERT_TRUE(localization.SetLanguage("Thai"));
    // The first font is the general one and the second is used for Thai only, so switching back to
    // German must bring the first one back.
    EXPECT_EQ(ParentalGateMathUtils::TitleFont("general", "thai"), "thai");
    ASSERT_TRUE(localization.SetLanguageCode("de"));
    EXPECT_EQ(ParentalGateMathUtils::TitleFont("general", "thai"), "general");
}

}  // namespace
