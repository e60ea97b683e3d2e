/*
 * Drives the quit pop-up inside a running app with taps and the back key, and checks how timing
 * decides whether an input counts. The road opens the test scene and looks buttons up by name, and
 * each test asks for the pop-up before acting on it. State is read both from the pop-up's own flag
 * and from where the panel stands on screen. The last test needs no pop-up: it goes through the
 * languages and reads the title text alone.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/base/BuildInfo.h"
#include "engine/locale/Localization.h"
#include "shell/QuitGameScreen/QuitGamePopup.h"
#include "shell/QuitGameScreen/QuitGameTitle.h"
#include "support/Stage.h"

namespace {

using Orvel::core_utils::QuitGameScreen::QuitGamePopup;
using testing::IsEmpty;

// Taken from the pop-up itself, so that the waits below follow when its slide is made longer or
// shorter.
constexpr float kSlide = QuitGamePopup::_duration;

class QuitRoad {
public:
    QuitRoad() : app(Options()) { app.Wait(1); }

    static drive::Options Options() {
        drive::Options options;
        options.engine.assetFolders = {engine::build::AssetsFolder(), engine::build::TestAssetsFolder()};
        options.scene = "QuitTest";
        return options;
    }
    void Ask() { app.Tap(app.Find("Ask").rect.center()); }
    // The button's place is looked up at the moment of the press, so a tap also aims right while
    // the panel is moving.
    void Press(const std::string& button) { app.Tap(app.Find(button).rect.center()); }
    QuitGamePopup& popup() const { return *QuitGamePopup::Instance(); }
    /// The panel is in the middle of the screen.
    bool PanelUp() const { return std::abs(app.Find("/QuitGame/Panel").rect.center().y - 540) < 5; }

    drive::Driver app;
};

TEST(QuitGamePopupTest, TheBackKeySlidesItAwayOnlyOnceItIsUpAndNotAfter) {
    QuitRoad road;
    road.Ask();
    road.app.Wait(0.2);
    road.app.Back();  // while it slides in: dropped
    road.app.Wait(kSlide);
    EXPECT_TRUE(road.popup().IsPopupShowed());
    EXPECT_TRUE(road.PanelUp());

    road.app.Wait(0.7);
    road.app.Back();
    road.app.Wait(kSlide + 0.1f);
    EXPECT_FALSE(road.popup().IsPopupShowed());
    EXPECT_FALSE(road.PanelUp());

    road.app.Wait(0.7);
    road.app.Back();
    road.app.Wait(kSlide + 0.1f);
    EXPECT_FALSE(road.popup().IsPopupShowed()) << "a hidden pop-up no longer hears the back key";
    EXPECT_FALSE(road.PanelUp());
    EXPECT_THAT(road.app.TakeErrors(), IsEmpty());
}

TEST(QuitGamePopupTest, StayingWorksOnlyOnceItIsUpAndLeavingQuitsTheApp) {
    QuitRoad road;
    road.Ask();
    road.app.Wait(0.25);
    road.Press("Stay");  // while it slides in: dropped
    road.app.Wait(kSlide);
    EXPECT_TRUE(road.popup().IsPopupShowed());
    road.Press("Stay");
    road.app.Wait(kSlide + 0.1f);
    EXPECT_FALSE(road.popup().IsPopupShowed());
    EXPECT_FALSE(engine::Engine::Get().quitRequested());

    // The same pop-up must open again after it was sent away, and only then is leaving tried.
    road.Ask();
    road.app.Wait(kSlide + 0.1f);
    road.Press("Leave");
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
}

TEST(QuitGameTitleTest, ShowsTheQuestionInTheLanguageOrElseInEnglish) {
    Stage stage;
    using Orvel::core_utils::QuitGameTitle::QuitGameTitle;
    auto& localization = engine::Localization::Get();
    ASSERT_TRUE(localization.SetLanguageCode("en"));
    const std::string english = QuitGameTitle::GetDefaultLanguageQuitTitle();
    EXPECT_EQ(english, "Do you want to leave the app?");
    // French must differ from English, or a lookup that fell back to English every time would pass
    // the loop below, which asks only for some text.
    ASSERT_TRUE(localization.SetLanguageCode("fr"));
    EXPECT_NE(QuitGameTitle::GetDefaultLanguageQuitTitle(), english);
    for (const auto& code : localization.LanguageCodes()) {
        ASSERT_TRUE(localization.SetLanguageCode(code));
        EXPECT_FALSE(QuitGameTitle::GetDefaultLanguageQuitTitle().empty()) << code;
    }
}

}  // namespace
