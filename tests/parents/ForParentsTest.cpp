/*
 * Drives the parents' area through a simulated screen and checks what a parent would see: which
 * pages and menu entries are active, where labels lie, what is drawn, and what is stored. A
 * typical test builds a Driver on a scene, waits for it to settle, taps the centre of a rectangle
 * it looked up, waits again and then reads the World by path. World, Screen, Sounds and Mixer are
 * reached through singletons, so the helpers are called only while a Driver exists. The EveryPage
 * fixture writes an altered scene and its settings to a temporary folder to reach pages and rows
 * that the shipped settings hide. Tests that drive a scene finish by expecting the driver's error
 * list to be empty.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/AppUtils/AppPrefs.h"
#include "drive/Driver.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sounds.h"
#include "engine/base/BuildInfo.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/ScrollView.h"
#include "parents/ForParents/ForParentsController.h"
#include "parents/ForParents/Pages/PageFillers.h"
#include "parents/ThematicPopUp/ThematicMode.h"
#include "support/ShotPixels.h"

namespace {

namespace fs = std::filesystem;
using namespace OrvelUtils::OVToolkitAppIntegration::ForParents;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppStorageKey;
using testing::ElementsAre;
using testing::IsEmpty;

// Ends in a slash so that an entry's name can be appended directly, as in "Home" followed by
// "/Button".
constexpr const char* kItems = "/Canvas/Root/Menu/Entries/Viewport/Items/";
// Also serves as a prefix for picking one page's labels out of all the text on the screen.
constexpr const char* kPages = "/Canvas/Root/Pages/Scroll/Viewport/List/";

// The flag states the arrangement a test expects: a top bar with a closed menu when upright, a
// standing menu column otherwise.
struct Shape {
    int width, height;
    bool upright;
};
// A 4:3 and a 20:9 screen, each in both positions: 2048/1536 is 1.33 and 2400/1080 is 2.22.
const Shape kShapes[] = {{2048, 1536, false}, {2400, 1080, false}, {1536, 2048, true}, {1080, 2400, true}};

// The defaults give a 4:3 screen held sideways, where the menu is open from the start.
// EveryPage::Start changes the result further, adding its own folder and loading its scene once
// the driver is up.
drive::Options Options(int width = 2048, int height = 1536, std::string scene = "ForParents") {
    drive::Options options;
    options.engine.assetFolders = {engine::build::AssetsFolder(), engine::build::TestAssetsFolder()};
    options.engine.screenWidth = width;
    options.engine.screenHeight = height;
    options.scene = std::move(scene);
    return options;
}

// Looks the object up in the current scene on each call, so nothing is remembered across a scene
// change or a restart.
engine::Object& Object(const std::string& path) {
    engine::Object* found = engine::World::Get().Find(path);
    // The exception fails the test with the path in its message, where dereferencing null would
    // end the whole run.
    if (!found) throw std::runtime_error("no " + path);
    return *found;
}

// A missing object and an inactive one both give false. Where the difference matters, as after a
// deletion, the tests compare Find with nullptr instead.
bool Shown(const std::string& path) {
    const engine::Object* found = engine::World::Get().Find(path);
    return found && found->active();
}

/// Opens a page from the menu, sliding the menu in first on an upright screen.
void Choose(drive::Driver& app, const std::string& page) {
    // Asked at the moment of the call, so the helper still takes the right way after a test has
    // rotated the screen.
    if (engine::Screen::Get().portrait()) {
        app.Tap(app.Find("/Canvas/Root/MenuTop/Open").rect.center());
        // The entry is looked up only after this wait, because its rectangle moves with the
        // sliding panel and the tap goes to the centre found at that moment.
        app.Wait(0.4);
    }
    app.Tap(app.Find(std::string(kItems) + page + "/Button").rect.center());
    app.Wait(0.4);
}

/// Every label of the page lies across the screen's width, and within the page area's.
void ExpectLabelsInside(drive::Driver& app, const std::string& page, int width) {
    // Counts the labels that were really checked, so that a loop which matched nothing cannot
    // pass.
    int labels = 0;
    for (const drive::SeenObject& seen : app.Objects("Text")) {
        // The path prefix keeps out the menu's labels and those of other pages; empty labels have
        // nothing to read and are skipped.
        if (!seen.path.starts_with(std::string(kPages) + page) || !seen.text || seen.text->empty()) continue;
        ++labels;
        // One pixel of slack on both sides allows for rounding: at a width of 1080 a label may
        // reach from -1 to 1081.
        EXPECT_GE(seen.rect.min.x, -1) << seen.path << " at " << width;
        EXPECT_LE(seen.rect.max.x, width + 1) << seen.path << " at " << width;
    }
    EXPECT_GT(labels, 0) << page;
}

TEST(ForParentsTest, EveryPageOpensFromTheMenuInAllFourShapes) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        // Each shape gets a fresh driver, so the page and menu state of one does not reach the
        // next.
        drive::Driver app(Options(shape.width, shape.height));
        app.Wait(0.5);
        // The downloads page is hidden in the shipped settings, so it has no entry.
        std::vector<std::string> entries;
        // The constant's trailing slash is cut off here because the container itself is wanted,
        // not something inside it.
        for (const auto& child : Object(std::string(kItems).substr(0, std::string(kItems).size() - 1)).children()) {
            // Reads the entry's own flag. On an upright screen the closed menu above it is
            // inactive, yet the entry still has to be counted.
            if (child->activeSelf()) entries.push_back(child->name);
        }
        // ElementsAre checks the order too, so this also pins the sequence of the menu.
        EXPECT_THAT(entries, ElementsAre("Home", "About us", "Questions", "Settings"));
        EXPECT_EQ(Shown("/Canvas/Root/MenuTop"), shape.upright);
        EXPECT_EQ(Shown("/Canvas/Root/Menu"), !shape.upright) << "the upright menu starts closed";
        EXPECT_TRUE(Shown(std::string(kPages) + "HomePage"));
        ExpectLabelsInside(app, "HomePage", shape.width);
        // Home comes last because it is the page shown at the start. Choosing it first would
        // change no page and leave an upright menu open, against the check below. The first
        // element spells out std::pair so that the braced ones after it take its type.
        for (const auto& [entry, page] : {std::pair{"About us", "AboutPage"},
                                          {"Questions", "FaqPage"},
                                          {"Settings", "SettingsPage"},
                                          {"Home", "HomePage"}}) {
            Choose(app, entry);
            EXPECT_TRUE(Shown(std::string(kPages) + page)) << page;
            EXPECT_EQ(Shown("/Canvas/Root/Menu"), !shape.upright) << "choosing a page closes the upright menu";
            ExpectLabelsInside(app, page, shape.width);
        }
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

// A parent taps the words as often as the icon: on a wide screen the long label, on a 4:3 one the short one under it.
TEST(ForParentsTest, ATapOnAnEntrysNameChoosesItAsATapOnItsIconDoes) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, {2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(Options(width, height));
        app.Wait(0.5);
        for (const auto& [entry, page] : {std::pair{"Questions", "FaqPage"}, {"Settings", "SettingsPage"}}) {
            // Which of the two labels is active depends on the screen's width, so the target is
            // picked at run time. The tap then lands on the words themselves, not at the centre of
            // the button as in Choose.
            const std::string label =
                std::string(kItems) + entry +
                (Shown(std::string(kItems) + entry + "/Button/Name") ? "/Button/Name" : "/Button/SmallName");
            app.Tap(app.Find(label).rect.center());
            app.Wait(0.4);
            EXPECT_TRUE(Shown(std::string(kPages) + page)) << label;
        }
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

TEST(ForParentsTest, ChoosingThePageAlreadyShownLeavesTheMenuOpen) {
    // An upright screen, since only there does the menu open over the page and close again. Home
    // is the page already shown.
    drive::Driver app(Options(1080, 2400));
    app.Wait(0.5);
    app.Tap(app.Find("/Canvas/Root/MenuTop/Open").rect.center());
    app.Wait(0.4);
    // Stops here if the menu did not open, since the later checks would then say nothing about the
    // tap on Home.
    ASSERT_TRUE(Shown("/Canvas/Root/Menu"));
    app.Tap(app.Find(std::string(kItems) + "Home/Button").rect.center());
    app.Wait(0.4);
    EXPECT_TRUE(Shown("/Canvas/Root/Menu"));
    // The dimmed rest of the screen closes it.
    app.Tap({1000, 1200});
    app.Wait(0.4);
    EXPECT_FALSE(Shown("/Canvas/Root/Menu"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(ForParentsTest, TurningTheScreenWhileOpenRearrangesMenuAndPages) {
    drive::Driver app(Options(2048, 1536));
    app.Wait(0.5);
    // Moves off the starting page, so that finding the questions after the turn shows that the
    // choice was kept and not reset to Home.
    Choose(app, "Questions");
    // Turns 2048x1536 into 1536x2048, which is why the labels are measured against 1536 below.
    app.Rotate();
    app.Wait(0.5);
    ASSERT_TRUE(engine::Screen::Get().portrait());
    EXPECT_TRUE(Shown("/Canvas/Root/MenuTop"));
    EXPECT_FALSE(Shown("/Canvas/Root/Menu"));
    EXPECT_TRUE(Shown(std::string(kPages) + "FaqPage"));
    // The page area starts below the top bar.
    EXPECT_GE(app.Find("/Canvas/Root/Pages/Scroll/Viewport").rect.min.y,
              app.Find("/Canvas/Root/MenuTop").rect.max.y - 1);
    ExpectLabelsInside(app, "FaqPage", 1536);
    app.Rotate();
    app.Wait(0.5);
    EXPECT_TRUE(Shown("/Canvas/Root/Menu"));
    EXPECT_FALSE(Shown("/Canvas/Root/MenuTop"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// The colour expected where only the page's margin is drawn; it is compared exactly, without
// tolerance.
constexpr std::uint32_t kBackdrop = 0xf4f8ff;

using shot::Rgb;
using shot::ShareNot;

/// The menu as a parent sees it on a screen held sideways: no top bar and no dimming over the page's margin, every
/// entry on screen with its icon drawn, and a tap on an entry opening its page.
void ExpectTheSideColumn(drive::Driver& app) {
    // A failed ASSERT leaves only this helper, and the calling test carries on after it.
    ASSERT_FALSE(engine::Screen::Get().portrait());
    // Taken before the taps below, so that the picture and the buttons' rectangles belong to the
    // same resting screen.
    const engine::Bitmap shot = app.Shot();
    // Four pixels in from the right edge and 20 down, which on a 1920x1080 screen is the point
    // (1916, 20). The next check looks at the same column halfway down, at (1916, 540).
    EXPECT_EQ(Rgb(shot, {shot.width - 4.f, 20}), kBackdrop) << "the upright top bar is drawn";
    EXPECT_EQ(Rgb(shot, {shot.width - 4.f, shot.height / 2.f}), kBackdrop) << "the dimming is drawn";
    for (const char* entry : {"Home", "About us", "Questions", "Settings"}) {
        const engine::Rect rect = app.Find(std::string(kItems) + entry + "/Button").rect;
        EXPECT_GE(rect.min.y, 0) << entry;
        EXPECT_LE(rect.max.y, shot.height) << entry;
        // More than two fifths of the button's pixels must differ from white, which a blank white
        // button cannot reach.
        EXPECT_GT(ShareNot(shot, rect, 0xffffff), 0.4f) << entry << "'s icon is not drawn";
    }
    Choose(app, "About us");
    EXPECT_TRUE(Shown(std::string(kPages) + "AboutPage"));
    Choose(app, "Questions");
    EXPECT_TRUE(Shown(std::string(kPages) + "FaqPage"));
}

TEST(ForParentsTest, TurningTheScreenWithThePanelOpenOrClosingLaysTheAreaOutForItsNewShape) {
    drive::Driver app(Options(1080, 1920));
    app.Wait(0.5);
    app.Tap(app.Find("/Canvas/Root/MenuTop/Open").rect.center());
    app.Wait(0.4);
    // The dimming is the sign that the panel is open, which has to hold before the turn for this
    // case to be the one tested.
    ASSERT_TRUE(Shown("/Canvas/Root/Fade"));
    app.Rotate();
    app.Wait(0.5);
    ExpectTheSideColumn(app);

    // Back upright the panel starts closed, and opens and closes as before.
    app.Rotate();
    app.Wait(0.5);
    EXPECT_FALSE(Shown("/Canvas/Root/Menu"));
    EXPECT_FALSE(Shown("/Canvas/Root/Fade"));
    // Goes through the whole cycle of opening, choosing and closing, so a panel left in its
    // sideways place by the turns would show up here.
    Choose(app, "Settings");
    EXPECT_TRUE(Shown(std::string(kPages) + "SettingsPage"));
    EXPECT_FALSE(Shown("/Canvas/Root/Menu"));

    // Turned while the panel slides away, the column stays when the slide would have ended.
    app.Tap(app.Find("/Canvas/Root/MenuTop/Open").rect.center());
    app.Wait(0.4);
    // Starts the panel's closing slide. No wait follows, so the rotation falls in the middle of
    // that slide, and the half second after it covers the time when the slide would have finished.
    app.Tap({1000, 1200});
    app.Rotate();
    app.Wait(0.5);
    ExpectTheSideColumn(app);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

// A parent reads every page in lines of many words, whatever the shape: where there is no room beside a picture or a
// button, the words go under it.
TEST(ForParentsTest, NoPageSqueezesItsWordsAtAnyShape) {
    // Covers 4:3, 16:9 and 20:9 both ways, and 4:3 sideways at two sizes, so a layout that depends
    // on pixels and not on proportions is caught as well.
    for (const auto& [width, height] :
         {std::pair{1024, 768}, {1920, 1080}, {2400, 1080}, {2048, 1536}, {1080, 1920}, {1536, 2048}, {1080, 2400}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver app(Options(width, height));
        app.Wait(0.5);
        // One scroll view serves all pages, so it is looked up once per driver. Its position tells
        // the loop below when a page has been read to its end.
        auto& scroll = Object("/Canvas/Root/Pages/Scroll").Require<engine::ScrollView>();
        int read = 0;  // labels of three lines or more
        for (const auto& [entry, page] : {std::pair{"Home", "HomePage"},
                                          {"About us", "AboutPage"},
                                          {"Questions", "FaqPage"},
                                          {"Settings", "SettingsPage"}}) {
            // Home is already shown. Tapping it on an upright screen would leave the menu lying
            // over the page in the pictures taken next.
            if (std::string(entry) != "Home") Choose(app, entry);
            const engine::Rect viewport = app.Find("/Canvas/Root/Pages/Scroll/Viewport").rect;
            // Twelve steps are an upper limit; the loop normally ends at the break, when a drag no
            // longer moves the page.
            for (int step = 0; step < 12; ++step) {
                const engine::Bitmap shot = app.Shot();
                for (const drive::SeenObject& seen : app.Objects("Text")) {
                    if (!seen.path.starts_with(std::string(kPages) + page) || !seen.text) continue;
                    engine::Rect shown = seen.rect;
                    // Cuts the label down to the part inside the viewport, because only drawn
                    // pixels can be measured. A label from 900 to 1300 in a viewport ending at
                    // 1080 is judged by its rows from 900 to 1080.
                    shown.min.y = std::max(shown.min.y, viewport.min.y);
                    shown.max.y = std::min(shown.max.y, viewport.max.y);
                    // Nothing is left after the cut, so the label lies wholly above or below the
                    // visible part.
                    if (shown.max.y <= shown.min.y) continue;
                    if (shot::InkLines(shot, shown) < 3) continue;  // a short label may wrap once anywhere
                    // Counts readings, not labels: one that stays in view after a drag is read
                    // again at its new place.
                    ++read;
                    const engine::Object& label = Object(seen.path);
                    // Converts the font size from layout units to screen pixels by the ratio of
                    // the label's drawn width to its layout width. A size of 40 in a label 500
                    // units wide and drawn 250 pixels wide gives 20, so its ink must span at least
                    // 220 pixels.
                    const float em = label.Require<engine::Text>().size * seen.rect.size().x / label.size().x;
                    // Eleven ems hold four or five words.
                    EXPECT_GE(shot::InkWidth(shot, shown), 11 * em)
                        << seen.path << " squeezes \"" << *seen.text << "\"";
                }
                // The position is 1 at the top and falls as the page moves on, so progress means a
                // smaller value after the drag.
                const float before = scroll.verticalNormalizedPosition();
                // Moves from a third of the viewport below its centre to a third above, 600 pixels
                // in a viewport 900 high. That is less than a full screen, so text cut at the
                // lower edge comes into view again in the next step.
                app.Drag(viewport.center() + engine::Vec2(0, viewport.size().y / 3),
                         viewport.center() - engine::Vec2(0, viewport.size().y / 3));
                // Lets the page come to rest before its position is compared and the next picture
                // is taken.
                app.Wait(0.8);
                // A change of no more than 0.001 counts as standing still, which is the case at
                // the foot of a page and on one too short to scroll.
                if (scroll.verticalNormalizedPosition() >= before - 0.001f) break;
            }
        }
        // Without a minimum, a shape in which no long label was recognised would pass unread.
        EXPECT_GT(read, 5);
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

TEST(ForParentsTest, PagesScrollByDragAndByWheel) {
    drive::Driver app(Options(2048, 1536));
    app.Wait(0.5);
    auto& scroll = Object("/Canvas/Root/Pages/Scroll").Require<engine::ScrollView>();
    // The page has to start at its top, as the drag below is judged by how far the value drops
    // from 1.
    ASSERT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    app.Drag({1300, 1300}, {1300, 500});
    app.Wait(1);
    const float dragged = scroll.verticalNormalizedPosition();
    EXPECT_LT(dragged, 0.9f);

    // A wheel event carries no position, so the pointer is first put over the page that is to
    // scroll.
    engine::Input::Get().MouseMove({1300, 700});
    engine::Input::Get().Wheel({0, 3});  // away from the user: back up
    app.Wait(0.5);
    // Compared with the dragged position and not with 1, since the wheel need only move the page
    // part of the way back.
    EXPECT_GT(scroll.verticalNormalizedPosition(), dragged);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(ForParentsTest, QuestionsFoldAndUnfold) {
    drive::Driver app(Options());
    app.Wait(0.5);
    Choose(app, "Questions");
    const std::string row = std::string(kPages) + "FaqPage/Q1";
    EXPECT_FALSE(Shown(row + "/Answer")) << "questions start folded";
    // The arrow is turned by mirroring: a negative vertical scale while folded, a positive one
    // while unfolded.
    EXPECT_LT(Object(row + "/Header/Arrow").scale.y, 0);
    EXPECT_EQ(app.Find(row + "/Header/Tap/Inner/Text").text, "Which ages is Orvel for?");
    app.Tap(app.Find(row + "/Header/Tap").rect.center());
    // Checked with no wait after the tap, so the answer has to appear within the tap itself and
    // not at the end of an animation.
    EXPECT_TRUE(Shown(row + "/Answer"));
    EXPECT_GT(Object(row + "/Header/Arrow").scale.y, 0) << "the arrow turns back up";
    app.Wait(0.2);
    app.Tap(app.Find(row + "/Header/Tap").rect.center());
    EXPECT_FALSE(Shown(row + "/Answer"));
    // Seven questions are built in; the eighth row is not needed.
    EXPECT_TRUE(Shown(std::string(kPages) + "FaqPage/Q7"));
    EXPECT_FALSE(Shown(std::string(kPages) + "FaqPage/Q8"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(ForParentsTest, TheBackEntryReturnsToTheMenuAndRestoresTheOrientations) {
    drive::Driver app(Options(2048, 1536, "MainMenu"));
    // A copy, not a reference, so it keeps the main menu's values while the parents' area changes
    // the live ones.
    const engine::Screen::Allowed before = engine::Screen::Get().allowed;
    // The area's mark is that it allows the upside-down position. Were that allowed beforehand,
    // neither the change nor its undoing could be seen.
    ASSERT_FALSE(before.portraitUpsideDown);
    // Enters through the scene's own transition controller, in contrast to the tests that start
    // directly in the area.
    engine::World::Get().Send("[Scene Transition Controller]", "OpenScene", "ForParents");
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "ForParents"; }, 3));
    app.Wait(1);
    EXPECT_TRUE(engine::Screen::Get().allowed.portraitUpsideDown) << "the parents' area may be turned any way";
    app.Tap(app.Find("/Canvas/Root/Menu/Header/BackBlock/Back/Button").rect.center());
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 3));
    const engine::Screen::Allowed after = engine::Screen::Get().allowed;
    // The four flags are compared one by one, so a failure names the position that was not
    // restored.
    EXPECT_EQ(after.landscapeLeft, before.landscapeLeft);
    EXPECT_EQ(after.landscapeRight, before.landscapeRight);
    EXPECT_EQ(after.portrait, before.portrait);
    EXPECT_EQ(after.portraitUpsideDown, before.portraitUpsideDown);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

/// The music and sound-effect switches as the settings page shows them.
struct Switches {
    // Keeps a reference to the driver and no scene objects. The rows are found by path on each
    // call, and the driver must outlive this helper.
    explicit Switches(drive::Driver& app) : app(app) {}
    std::string Switch(const std::string& row) const {
        return std::string(kPages) + "SettingsPage/Card/" + row + "/Switch";
    }
    // The button's pressed state stands for off, hence the negation.
    bool On(const std::string& row) const {
        return !Object(Switch(row)).Require<UIKit::StateButton>().IsPressedState();
    }
    void Tap(const std::string& row) {
        app.Tap(app.Find(Switch(row)).rect.center());
        app.Wait(0.3);
    }
    drive::Driver& app;
};

TEST(ForParentsTest, TheSwitchesSilenceMusicAndEveryEffectAlsoAfterARestart) {
    drive::Driver app(Options());
    app.Wait(0.5);
    Choose(app, "Settings");
    Switches switches(app);
    // Both must start on, because a tap only toggles: from off, the taps below would switch the
    // sound on.
    ASSERT_TRUE(switches.On("Music"));
    ASSERT_TRUE(switches.On("Sounds"));
    EXPECT_FALSE(Shown(std::string(kPages) + "SettingsPage/Card/Theme/Label")) << "no season, no theme";
    EXPECT_FALSE(Shown(std::string(kPages) + "SettingsPage/Card/Orientation"));

    switches.Tap("Sounds");
    EXPECT_FALSE(switches.On("Sounds"));
    // The fallback is the opposite of the expected value, so a preference that was never written
    // fails the check. Further down, where 1 is expected, the fallback is 0.
    EXPECT_EQ(AppPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1), 0);
    EXPECT_EQ(engine::Sounds::Get().soundVolume, 0);
    EXPECT_EQ(engine::Sounds::Get().uiSoundVolume, 0);
    EXPECT_FALSE(engine::Mixer::Get().effectsOn) << "effects played straight on a source are silenced too";
    switches.Tap("Music");
    EXPECT_EQ(AppPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1), 0);
    EXPECT_EQ(engine::Sounds::Get().musicVolume, 0);

    // From here on the silence can only come from the stored preferences. It is checked before the
    // settings page is opened, so it must not depend on that page being built.
    app.Restart();
    app.Wait(0.5);
    EXPECT_FALSE(engine::Mixer::Get().effectsOn);
    EXPECT_EQ(engine::Sounds::Get().soundVolume, 0);
    EXPECT_EQ(engine::Sounds::Get().musicVolume, 0);
    Choose(app, "Settings");
    Switches again(app);
    EXPECT_FALSE(again.On("Music"));
    EXPECT_FALSE(again.On("Sounds"));
    again.Tap("Music");
    EXPECT_TRUE(again.On("Music"));
    EXPECT_EQ(engine::Sounds::Get().musicVolume, 1);
    EXPECT_EQ(AppPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 0), 1);
    again.Tap("Sounds");
    EXPECT_TRUE(engine::Mixer::Get().effectsOn);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(ForParentsTest, WithASeasonTheSettingsPageSwitchesTheTheme) {
    drive::Options options = Options();
    // Set before the driver is built, because the configuration is handed over with the options.
    options.engine.config.season = "winter";
    drive::Driver app(options);
    app.Wait(0.5);
    Choose(app, "Settings");
    const std::string row = std::string(kPages) + "SettingsPage/Card/Theme";
    ASSERT_TRUE(Shown(row + "/Label"));
    EXPECT_EQ(app.Find(row + "/Label/Text").text, "Christmas mode");
    Switches switches(app);
    EXPECT_FALSE(switches.On("Theme")) << "no choice yet shows as off";
    switches.Tap("Theme");
    // The fallback of -1 tells a missing choice from a stored 0, which the second tap is expected
    // to write.
    EXPECT_EQ(AppPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, -1), 1);
    switches.Tap("Theme");
    EXPECT_EQ(AppPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, -1), 0);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

/// The parents' area with every page and row shown, from the scene as shipped with other settings.
class EveryPage : public testing::Test {
protected:
    // Runs after the member initialisers, so the folder's name pattern is already in place. It
    // leaves a scene and a settings file on disk but starts nothing; a test may still replace the
    // settings before it calls Start.
    EveryPage() {
        // mkdtemp replaces the six X's inside the string's own buffer, so afterwards the member
        // holds the real name.
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        fs::create_directories(folder + "/scenes");
        fs::create_directories(folder + "/settings/ForParents");
        std::string scene =
            engine::files::Read(std::string(engine::build::AssetsFolder()) + "/scenes/ForParents.yaml").value();
        // The new keys go in front of this line with the same indentation, which makes them its
        // siblings in the YAML. If the shipped scene no longer has the line, find yields npos and
        // replace throws std::out_of_range.
        const std::string marker = "    _pagesData:";
        scene.replace(scene.find(marker), marker.size(),
                      "    _useDefaultSettings: true\n    _settings: ForParents/Everything\n" + marker);
        // The file's name without its ending is the scene name that Start loads.
        engine::files::Write(folder + "/scenes/ForParentsEverything.yaml", scene);
        // Lists no hidden pages, in contrast to the test below that overwrites this file, and
        // turns on the two rows of the settings page.
        engine::files::Write(folder + "/settings/ForParents/Everything.yaml",
                             "{ActivePage: ForParents/Downloads, HasSFXSwitch: true, HasOrientationButtons: true}\n");
    }
    ~EveryPage() override {
        // The driver reads from this folder, so it is shut down before the folder is removed.
        app.reset();
        fs::remove_all(folder);
    }
    // Order matters here: the engine must be running before the callback can load content or write
    // preferences, and the callback must be done before the scene loads and builds its pages from
    // them. An empty callback is skipped.
    void Start(const std::function<void()>& before = {}) {
        drive::Options options = Options(2048, 1536, "");
        options.engine.assetFolders.push_back(folder);
        app = std::make_unique<drive::Driver>(options);
        if (before) before();
        engine::World::Get().LoadScene("ForParentsEverything");
        app->Wait(0.6);
    }
    std::string folder = testing::TempDir() + "orvel-parents-XXXXXX";
    std::unique_ptr<drive::Driver> app;
};

TEST_F(EveryPage, DownloadsAreMarkedByOneTapAndDeletedByASecond) {
    Start([] {
        // Fills the page's content before the scene is loaded. Each key becomes the name of an
        // item under the page, which is how the items are found below.
        auto content = DownloadsContent::Load("ForParents/DownloadsContent");
        content->SetPageContent("Downloads", "Tap twice to delete.",
                                {{"farm", engine::Picture::Load("ForParents/icon-home")},
                                 {"sea", engine::Picture::Load("ForParents/icon-faq")},
                                 {"band", engine::Picture::Load("ForParents/icon-about")}});
    });
    const std::string items = std::string(kPages) + "DownloadsPage/Items/";
    ASSERT_TRUE(Shown(items + "farm")) << "the active page is the downloads page";
    EXPECT_TRUE(Shown(std::string(kPages) + "DownloadsPage/DeleteAll/Button"));

    app->Tap(app->Find(items + "farm").rect.center());
    app->Wait(0.3);
    EXPECT_TRUE(Shown(items + "farm/Bin"));
    EXPECT_LT(Object(items + "farm").Require<engine::Image>().color.r, 0.6f) << "dimmed";
    // Together with the 0.3 s above this makes 2.3 s since the tap, just past the two seconds for
    // which an item stays marked.
    app->Wait(2);
    EXPECT_FALSE(Shown(items + "farm/Bin")) << "the bin goes after two seconds without a second tap";
    EXPECT_GT(Object(items + "farm").Require<engine::Image>().color.r, 0.99f);

    app->Tap(app->Find(items + "sea").rect.center());
    app->Wait(0.3);
    // Comes 0.3 s after the first tap, while the item is still marked, and so deletes it.
    app->Tap(app->Find(items + "sea").rect.center());
    app->Wait(0.1);
    // The object must be gone from the scene, which Shown could not tell from being hidden.
    EXPECT_EQ(engine::World::Get().Find(items + "sea"), nullptr);
    // Load hands out the content that the page itself works on: the same pointer sees the list
    // empty after everything has been deleted.
    auto content = DownloadsContent::Load("ForParents/DownloadsContent");
    // Has to stop the test on failure, as back() on an empty list is undefined. Three items less
    // the deleted one leave two.
    ASSERT_EQ(content->DownloadsIcons->size(), 2u);
    EXPECT_EQ(content->DownloadsIcons->back().Key, "band");

    app->Tap(app->Find(std::string(kPages) + "DownloadsPage/DeleteAll/Button").rect.center());
    const engine::Alert* alert = engine::Device::Get().CurrentAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Are you sure?");
    EXPECT_EQ(alert->message, "All downloads will be deleted.");
    engine::Device::Get().AnswerAlert(1);  // Cancel
    app->Wait(0.1);
    // Cancelling must leave the items as they were, so the same button is tapped once more for the
    // other answer.
    EXPECT_TRUE(Shown(items + "farm"));
    app->Tap(app->Find(std::string(kPages) + "DownloadsPage/DeleteAll/Button").rect.center());
    engine::Device::Get().AnswerAlert(0);  // Yes
    app->Wait(0.1);
    EXPECT_EQ(engine::World::Get().Find(items + "farm"), nullptr);
    EXPECT_EQ(engine::World::Get().Find(items + "band"), nullptr);
    EXPECT_TRUE(content->DownloadsIcons->empty());
    // The button stays although nothing is left to delete.
    EXPECT_TRUE(Shown(std::string(kPages) + "DownloadsPage/DeleteAll/Button"));
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(EveryPage, WhatIsDeletedStaysGoneOnTheNextVisitOfTheProcess) {
    Start([] {
        // The content is set once, before the first visit. The second visit has no callback, so it
        // can only show what the process has kept.
        DownloadsContent::Load("ForParents/DownloadsContent")
            ->SetPageContent("Downloads", "Tap twice to delete.",
                             {{"farm", engine::Picture::Load("ForParents/icon-home")},
                              {"sea", engine::Picture::Load("ForParents/icon-faq")},
                              {"band", engine::Picture::Load("ForParents/icon-about")}});
    });
    const std::string items = std::string(kPages) + "DownloadsPage/Items";
    app->Tap(app->Find(items + "/sea").rect.center());
    app->Wait(0.3);
    app->Tap(app->Find(items + "/sea").rect.center());
    app->Wait(0.5);
    // The place and the picture are taken after the deletion has settled and serve as the pattern
    // for the second visit.
    const engine::Rect row = app->Find(items).rect;
    const engine::Bitmap left = app->Shot();

    // Leaves the area for another scene but keeps the driver, so the pages are built anew within
    // the same process.
    engine::World::Get().LoadScene("MainMenu");
    app->Wait(1);
    engine::World::Get().LoadScene("ForParentsEverything");
    app->Wait(0.6);
    std::vector<std::string> shown;
    for (const auto& child : Object(items).children()) {
        if (child->activeSelf()) shown.push_back(child->name);
    }
    EXPECT_THAT(shown, ElementsAre("farm", "band"));
    const engine::Bitmap back = app->Shot();
    EXPECT_TRUE(shot::Crop(back, row) == shot::Crop(left, row)) << "the items are not drawn as they were left";
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(EveryPage, TheOrientationButtonsKeepOnePressed) {
    // Stored before the scene loads, so that the page finds it when it decides which button starts
    // pressed.
    Start([] { AppPrefs::SetString(AppSection::Core, AppStorageKey::Orientation, "vertical"); });
    Choose(*app, "Settings");
    const std::string buttons = std::string(kPages) + "SettingsPage/Card/Orientation/Buttons/";
    // Looks the button up at each call, so it reports the state after the latest tap.
    auto pressed = [&](const char* name) {
        return Object(buttons + name).Require<UIKit::StateButton>().IsPressedState();
    };
    ASSERT_TRUE(Shown(buttons + "Upright"));
    EXPECT_TRUE(pressed("Upright"));
    EXPECT_FALSE(pressed("Sideways"));
    app->Tap(app->Find(buttons + "Upright").rect.center());
    EXPECT_TRUE(pressed("Upright")) << "the pressed one changes nothing";
    app->Tap(app->Find(buttons + "Sideways").rect.center());
    // The two buttons exclude each other: pressing one has to release the other.
    EXPECT_FALSE(pressed("Upright"));
    EXPECT_TRUE(pressed("Sideways"));
    EXPECT_EQ(AppPrefs::GetString(AppSection::Core, AppStorageKey::Orientation, ""), "vertical") << "not stored";
    EXPECT_TRUE(Shown(std::string(kPages) + "SettingsPage/Card/Sounds"));
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(EveryPage, AHiddenActivePageGivesWayToTheFirstOfTheMenu) {
    // Replaces the fixture's file before Start, as the settings are read with the scene. The page
    // named as active is itself among the hidden ones, so the area has to pick another.
    engine::files::Write(folder + "/settings/ForParents/Everything.yaml",
                         "{ActivePage: ForParents/Settings, HiddenPages: [ForParents/Settings, ForParents/Faq]}\n");
    Start();
    std::vector<std::string> entries;
    for (const auto& child : Object("/Canvas/Root/Menu/Entries/Viewport/Items").children()) {
        if (child->activeSelf()) entries.push_back(child->name);
    }
    EXPECT_THAT(entries, ElementsAre("Home", "About us", "Downloads"));
    EXPECT_TRUE(Shown(std::string(kPages) + "HomePage"));
    // The menu's marker has to follow the page really shown, not the one named in the settings.
    EXPECT_TRUE(Shown(std::string(kItems) + "Home/Pointer"));
    // The hidden page is not in the scene at all, which is more than being inactive.
    EXPECT_EQ(engine::World::Get().Find(std::string(kPages) + "SettingsPage"), nullptr);
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

// "Write to us" locks itself for a second after a tap; a parent who turns to another page at once must find it
// working again when they come back.
TEST(ForParentsTest, WriteToUsStillOpensAfterItsPageWasLeftWithinASecond) {
    drive::Driver app(Options());
    app.Wait(0.5);
    const std::string write = std::string(kPages) + "AboutPage/Callout/Action/Write";
    // Taking the calls also empties the record, so each use counts only the mails opened since the
    // last one. That is why the count after the second tap is 0 and not 1.
    const auto mails = [&] {
        return std::ranges::count_if(app.TakeDeviceCalls(),
                                     [](const std::string& call) { return call.starts_with("OpenUrl mailto:"); });
    };
    // The second round is the real check: it finds the button again after its page was left while
    // it was still locked.
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        Choose(app, "About us");
        // It lies at the foot of the page, below the screen's edge until the page is scrolled.
        app.Drag({1200, 1300}, {1200, 500});
        app.Wait(1);
        // The drag must have brought the whole button above the lower edge, or the tap would miss
        // it and look like a locked button.
        ASSERT_LT(app.Find(write).rect.max.y, 1536);
        app.Tap(app.Find(write).rect.center());
        EXPECT_EQ(mails(), 1);
        // Follows the first tap without a wait and so falls within the lock.
        app.Tap(app.Find(write).rect.center());
        EXPECT_EQ(mails(), 0) << "a second tap within the second is dropped";
        Choose(app, "Home");
        // The lock's second runs out during this wait, while the button's page is hidden.
        app.Wait(1.5);
    }
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(PageFillerTest, OnlyWebLinkTagsBecomeLinks) {
    // The result keeps the order of the text and its repeats: the first address is listed twice,
    // and the ftp one is left out.
    EXPECT_THAT(PageFiller::ExtractUrls(R"(<link="http://a.example/x">a</link> <link="https://b.example">b</link> )"
                                        R"(<link="ftp://c.example">c</link> <link="http://a.example/x">again</link>)"),
                ElementsAre("http://a.example/x", "https://b.example", "http://a.example/x"));
    // The raw string needs its own delimiter because the text contains a closing parenthesis
    // followed by a quote, which would end a plain one.
    EXPECT_THAT(PageFiller::ExtractUrls(R"x(<link="javascript:alert(1)">x</link><b>unclosed)x"), IsEmpty());
}

}  // namespace
