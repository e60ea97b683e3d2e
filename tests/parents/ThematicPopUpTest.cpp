/*
 * Starts the app on its main menu with a season in its settings and checks when the seasonal
 * pop-up is offered and what each answer leaves behind. Menu owns the driver, waits out the slide
 * of the pop-up and reads the result from three places: the pop-up itself, the stored preferences
 * and the snow in the scene. The stored choice ties the tests together: -1 is no choice yet, 0
 * declined and 1 accepted. Restarting the driver stands for the next run, where a stored 0 or 1
 * would be found again.
 */
#include "parents/ThematicPopUp/ThematicPopUp.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/AppUtils/AppPrefs.h"
#include "drive/Driver.h"
#include "engine/base/BuildInfo.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "parents/ThematicPopUp/ThematicMode.h"
#include "support/ShotPixels.h"

namespace {

using Orvel::core_utils::ThematicPopUp::ThematicMode;
using Orvel::core_utils::ThematicPopUp::ThematicPopUp;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppStorageKey;
using testing::IsEmpty;

// A little longer than the pop-up's own animation, so that a check made after this wait sees it
// fully in or fully out.
constexpr double kSlide = ThematicPopUp::_animDuration + 0.1;

/// The menu of an app whose settings file names a season.
struct Menu {
    explicit Menu(const std::string& season = "winter") : app(Options(season)) { app.Wait(kSlide); }
    static drive::Options Options(const std::string& season) {
        drive::Options options;
        options.engine.assetFolders = {engine::build::AssetsFolder(), engine::build::TestAssetsFolder()};
        options.engine.config.season = season;
        options.scene = "MainMenu";
        return options;
    }
    // Without an instance this is false rather than a crash, so "not up" also covers a pop-up that
    // does not exist.
    bool Up() const { return ThematicPopUp::Instance() && ThematicPopUp::Instance()->IsPopupShowed(); }
    // Taps where the button lies at this moment, so the panel must have come to rest first; the
    // wait afterwards lets the answer's slide end before anything is checked.
    void Press(const std::string& button) {
        app.Tap(app.Find("/SeasonalPopUp/Panel/" + button).rect.center());
        app.Wait(kSlide);
    }
    // The default of -7 is none of the values the tests expect to be stored (-1, 0 and 1), so
    // reading -7 back means that nothing was written.
    int Choice() const { return AppPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, -7); }
    bool Snow() const { return engine::World::Get().Find("/Start/Snow")->activeSelf(); }

    drive::Driver app;
};

TEST(ThematicPopUpTest, AFreshInstallIsOfferedTheSeasonAndAcceptingItDecoratesTheStartScreen) {
    Menu menu;
    EXPECT_TRUE(menu.Up());
    EXPECT_EQ(menu.Choice(), -1) << "a season never shown clears any choice";
    EXPECT_EQ(engine::Prefs::Get().GetInt("thematic-pop-up-shown-winter"), 1);
    EXPECT_FALSE(menu.Snow());
    EXPECT_THAT(menu.app.TakeSounds(), testing::Contains("music/Winter"));

    menu.Press("Buttons/Accept");
    EXPECT_FALSE(menu.Up());
    EXPECT_EQ(menu.Choice(), 1);
    EXPECT_TRUE(ThematicMode::IsThematicModeEnabled());
    EXPECT_TRUE(menu.Snow());

    // The preferences outlive the restart: the 1 stored by Accept is what keeps the pop-up away
    // and brings the snow back.
    menu.app.Restart();
    menu.app.Wait(kSlide);
    EXPECT_FALSE(menu.Up()) << "once chosen, it is not offered again";
    EXPECT_FALSE(engine::World::Get().Find("/SeasonalPopUp/Panel")->activeSelf());
    EXPECT_TRUE(menu.Snow());
    EXPECT_THAT(menu.app.TakeErrors(), IsEmpty());
}

TEST(ThematicPopUpTest, DecliningStoresTheChoiceAndClosingAsksAgainAtTheNextStart) {
    Menu menu;
    menu.Press("Close");
    EXPECT_FALSE(menu.Up());
    EXPECT_EQ(menu.Choice(), -1) << "closing chooses nothing";
    // A second Init within the same run, with the choice still at -1, must not bring the pop-up
    // back; only the restart below does.
    ThematicPopUp::Instance()->Init();
    menu.app.Wait(kSlide);
    EXPECT_FALSE(menu.Up()) << "offered once a run";

    menu.app.Restart();
    menu.app.Wait(kSlide);
    ASSERT_TRUE(menu.Up());
    menu.Press("Buttons/Decline");
    EXPECT_EQ(menu.Choice(), 0);
    EXPECT_FALSE(menu.Snow());
    EXPECT_THAT(menu.app.TakeErrors(), IsEmpty());
}

TEST(ThematicPopUpTest, TheBackKeyClosesItOnlyWhileItIsUpAndThePressIsSpentOnIt) {
    Menu menu;
    ASSERT_TRUE(menu.Up());
    // The card of "Do you want to leave the app?" covers the middle of the screen while it is up.
    constexpr std::uint32_t kLeaveCard = 0xfff6e3;
    const engine::Vec2 middle = {960, 540};
    menu.app.Back();
    menu.app.Wait(1);
    EXPECT_FALSE(menu.Up());
    EXPECT_EQ(menu.Choice(), -1);
    // One press must not do two things: had it also reached the menu, the leave card would now
    // colour this pixel.
    EXPECT_NE(shot::Rgb(menu.app.Shot(), middle), kLeaveCard) << "the same press asks to leave the app";
    // The next press is the menu's again.
    menu.app.Back();
    menu.app.Wait(1);
    EXPECT_EQ(shot::Rgb(menu.app.Shot(), middle), kLeaveCard);
    EXPECT_THAT(menu.app.TakeErrors(), IsEmpty());
}

TEST(ThematicPopUpTest, WithoutASeasonNothingIsOfferedOrStored) {
    // An empty season stands for a settings file that names none.
    Menu menu("");
    EXPECT_FALSE(menu.Up());
    EXPECT_FALSE(engine::World::Get().Find("/SeasonalPopUp/Panel")->activeSelf());
    // Still the default, so not even the -1 that marks a season's first showing was written.
    EXPECT_EQ(menu.Choice(), -7);
    EXPECT_THAT(menu.app.TakeErrors(), IsEmpty());
}

TEST(ThematicPopUpTest, AChoiceForOneSeasonDoesNotCarryOverToTheNext) {
    std::string folder = testing::TempDir() + "orvel-season-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so folder names the new directory from
    // here on.
    ASSERT_TRUE(mkdtemp(folder.data()));
    for (const char* season : {"winter", "spring"}) {
        drive::Options options = Menu::Options(season);
        // Both passes share this folder, so spring starts with the 1 that winter stored. Reading
        // -1 below proves that the new season cleared it.
        options.engine.dataFolder = folder;
        // Lives for one pass only, so winter's app is gone before spring's opens the same folder.
        drive::Driver app(options);
        app.Wait(kSlide);
        ASSERT_TRUE(ThematicPopUp::Instance()->IsPopupShowed()) << season;
        EXPECT_EQ(AppPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, -7), -1) << season;
        app.Tap(app.Find("/SeasonalPopUp/Panel/Buttons/Accept").rect.center());
        app.Wait(kSlide);
        EXPECT_EQ(AppPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, -7), 1);
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
