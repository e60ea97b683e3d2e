/*
 * Drives the whole app through its shelf screens: taps, drags and back presses go in through
 * drive::Driver, and the tests read back the scene, the tiles, the device calls and the stored
 * scores. The fixture's tests take their catalogue from a local MakerServer, and those that need
 * its entries first wait for the download or for the shelf button. ShelfScene puts the parental
 * gate before the first app opens, while ParentsShelf lies behind that gate and opens apps at
 * once. Installed packages are set once the Driver exists and before a shelf scene loads.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/base/BuildInfo.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/LayoutGroups.h"
#include "maker-server/MakerServer.h"
#include "parents/MoreApps/ShelfCanvasController.h"
#include "parents/MoreApps/ShelfData.h"
#include "parents/MoreApps/ShelfItem.h"
#include "parents/ParentalGateMath/ParentalGateMath.h"
#include "support/ShotPixels.h"

using namespace engine;
using maker::MakerServer;
using Orvel::MoreApps::ShelfCanvasController;
using Orvel::MoreApps::ShelfData;
using Orvel::MoreApps::ShelfEntry;
using Orvel::MoreApps::ShelfItem;
using ParentalGateMathUtils::ParentalGateMath;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The whole app, its shelf server the stand-in, on a screen of `size`.
drive::Options AppOptions(const MakerServer& server, const std::string& scene = "", Vec2 size = {2048, 1536}) {
    drive::Options options;
    options.engine.config.servers.shelf = server.Url();
    options.engine.screenWidth = static_cast<int>(size.x);
    options.engine.screenHeight = static_cast<int>(size.y);
    options.scene = scene;
    return options;
}

bool GateShown() {
    // A null instance, as before the gate has been created, counts as not shown.
    return ParentalGateMath::instance() && ParentalGateMath::instance()->isPopupShown;
}

/// Where the tiles' buttons lie on the screen, the banner's first. The tiles share a name, so they go by place.
std::vector<Vec2> Buttons(const drive::Driver& app) {
    std::vector<Vec2> buttons;
    for (const drive::SeenObject& button : app.Objects("Button")) {
        // The suffix keeps out other objects named Button, such as the one under
        // /Screen/ShelfButton. The result is a snapshot, so places must be read again after a
        // scene change.
        if (button.path.ends_with("/Card/Button")) buttons.push_back(button.rect.center());
    }
    return buttons;
}

void SolveGate(drive::Driver& app) {
    // The gate must exist, since its instance is dereferenced. Two keys are tapped, tens first: 42
    // gives 4 then 2, and 7 gives 0 then 7, so the answer has to lie between 0 and 99.
    const int answer = ParentalGateMath::instance()->mathController->answer();
    for (const int digit : {answer / 10, answer % 10}) {
        app.Tap(app.Find("/[Parental Gate]/Panel/Keys/" + std::to_string(digit)).rect.center());
    }
    // Leaves time for the gate to go and the held-back opening to run before the caller checks the
    // device.
    app.Wait(2);
}

std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const ShelfItem* tile : World::Get().FindAll<ShelfItem>()) titles.push_back(tile->title->text);
    return titles;
}

class ShelfSceneTest : public testing::Test {
protected:
    // A fixture member is built before the test body and destroyed after it, so the server
    // outlives the Driver that each test holds as a local.
    MakerServer server{MakerServer::DefaultSite()};
};

// The canvas for tablets and upright phones; a phone held sideways gets Canvas_landscape_iphone
// instead.
constexpr const char* kWide = "/Canvas_landscape_portrail";

}  // namespace

TEST_F(ShelfSceneTest, TheMenusButtonSlidesInAndOpensTheShelfWhoseFirstOpeningAsksTheGate) {
    drive::Driver app(AppOptions(server));
    const auto restingButton = [] {
        // Find gives null while the button does not exist, so that is tested before its position
        // is read. The slide has ended once the button rests at zero.
        const Object* button = World::Get().Find("/Screen/ShelfButton/Button");
        return button && button->anchoredPosition() == Vec2(0) && ShelfCanvasController::instance()->badgeShown;
    };
    ASSERT_TRUE(app.WaitUntil(restingButton, 30)) << "the shelf button never came";
    EXPECT_THAT(app.TakeSounds(), testing::Contains("badge"));
    EXPECT_EQ(World::Get().Find("/Screen/ShelfButton/Button")->scale.x, 0.7f);  // a 4:3 screen

    app.Tap(app.Find("/Screen/ShelfButton/Button").rect.center());
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "ShelfScene"; }, 5));
    app.Wait(1.5);
    // This app's own entry is never shown; the top app is the banner.
    EXPECT_THAT(Titles(), ElementsAre("Orvel's Farm", "Tilly Counts", "Orvel's Band", "Tilly in Space"));
    EXPECT_EQ(app.Find(std::string(kWide) + "/BannerWide/Card/Featured/Text").text, "Featured");
    EXPECT_EQ(app.Find(std::string(kWide) + "/BannerWide/Card/Button/Text").text, "Get now");

    // The first opening asks the gate; closing it opens nothing, and the next tap asks again.
    ScriptedDevice& device = ScriptedDevice::Get();
    // The place is kept for the second tap, because the gate only covers the shelf and does not
    // move its tiles.
    const Vec2 banner = Buttons(app).at(0);
    app.Tap(banner);
    app.Wait(1);
    ASSERT_TRUE(GateShown());
    app.Tap(app.Find("/[Parental Gate]/Panel/Close").rect.center());
    app.Wait(1.5);
    EXPECT_FALSE(GateShown());
    EXPECT_THAT(device.openedUrls, IsEmpty());
    // A dismissed gate must not count as an opening, or the next close would leave the scores as
    // they are.
    EXPECT_FALSE(*ShelfData::hasOpenedTheMarket);

    app.Tap(banner);
    app.Wait(1);
    ASSERT_TRUE(GateShown());
    EXPECT_THAT(device.openedUrls, IsEmpty());
    SolveGate(app);
    EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=org.example.farm"));
    EXPECT_EQ(Prefs::Get().GetInt("score_org.example.farm"), 995 - 3 * 3);  // three apps to get besides

    // Passed once, the gate stays open for the rest of the visit.
    app.Tap(Buttons(app).at(2));
    app.Wait(0.5);
    EXPECT_FALSE(GateShown());
    EXPECT_THAT(device.openedUrls,
                ElementsAre("market://details?id=org.example.farm", "market://details?id=org.example.band"));

    // The back key leaves for the menu; the next visit asks the gate again.
    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 3));
    // The shelf left no back-key subscription behind: another press changes no score.
    const Prefs::Values scores = Prefs::Get().All();
    app.Wait(1);
    app.Back();
    app.Wait(1);
    EXPECT_EQ(Prefs::Get().All(), scores);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST_F(ShelfSceneTest, AnInstalledTopAppOpensAndInstalledAppsBelowItAreLeftOut) {
    drive::Driver app(AppOptions(server));
    // The entries must have arrived before the ordering below, because an empty catalogue orders
    // to nothing.
    ASSERT_TRUE(app.WaitUntil([] { return *ShelfData::isAllShelfItemsDownloaded; }, 20));
    ScriptedDevice::Get().installedPackages = {"org.example.farm", "org.example.band"};
    // Installed apps move to the end, so the farm leads only while its stored score says so.
    ShelfData::ShelfRotationLogic();
    const std::map<std::string, int> scores = {
        {"org.example.farm", 5000}, {"org.example.numbers", 3}, {"org.example.space", 2}, {"org.example.band", 1}};
    // scores.at throws for an id that the map lacks. This app's own entry is not in the map, and
    // the ordering above has already dropped it from the list.
    for (const ShelfEntry& entry : *ShelfData::apps) entry->score = scores.at(entry->bundleId);
    *ShelfData::apps = ShelfData::SortAppsByScore(*ShelfData::apps);
    // The new scores are in the entries and not in Prefs, so the list must not be ordered again
    // before the scene shows it: ShelfRotationLogic would read the stored scores back and put the
    // farm after the apps to get.
    World::Get().LoadScene("ShelfScene");
    app.Wait(1);
    // Band is installed and not on top, so it gets no tile; the farm is installed too but stays as
    // the banner.
    EXPECT_THAT(Titles(), ElementsAre("Orvel's Farm", "Tilly Counts", "Tilly in Space"));
    EXPECT_EQ(app.Find(std::string(kWide) + "/BannerWide/Card/Button/Text").text, "Open");
    app.Tap(Buttons(app).at(0));
    app.Wait(1);
    SolveGate(app);
    // An installed app is launched by its package name, so no store page is opened.
    EXPECT_THAT(ScriptedDevice::Get().TakeCalls(), testing::Contains("LaunchPackage org.example.farm"));
    EXPECT_THAT(ScriptedDevice::Get().openedUrls, IsEmpty());
}

TEST_F(ShelfSceneTest, EachScreenGetsItsDesign) {
    struct Case {
        Vec2 size;
        std::string canvas;
        int columns;
        Vec2 cell;
        Vec2 close;
    };
    const std::vector<Case> cases = {
        {{2048, 1536}, "Canvas_landscape_portrail", 2, {507, 210}, {110, 116}},
        {{1536, 2048}, "Canvas_landscape_portrail", 2, {507, 210}, {110, 116}},  // a tablet stands either way
        {{1080, 2400}, "Canvas_landscape_portrail", 1, {920, 338}, {220, 232}},
        {{2400, 1080}, "Canvas_landscape_iphone", 2, {486, 236}, {110, 116}},
    };
    for (const Case& shape : cases) {
        // Three cases share a canvas name, so the width is added to tell them apart when one
        // fails.
        SCOPED_TRACE(shape.canvas + " " + std::to_string(shape.size.x));
        drive::Driver app(AppOptions(server, "ShelfScene", shape.size));
        app.Wait(0.5);
        const Object* canvas = World::Get().Find("/" + shape.canvas);
        ASSERT_TRUE(canvas && canvas->active());
        const auto* grid = canvas->Find("Tiles/Viewport/AllGames")->Get<GridLayout>();
        // The upright phone is the only case with a single column; its cells are larger and its
        // close button is twice the size, 220 by 232 against 110 by 116.
        EXPECT_EQ(grid->columns, shape.columns);
        EXPECT_EQ(grid->cellSize, shape.cell);
        EXPECT_EQ(canvas->Find("Close")->size(), shape.close);
        // With an empty catalogue the shelf still closes.
        app.Back();
        ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 3));
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

TEST(ShelvesWithoutCatalogue, ShowNoEmptyBannerOnAnyScreen) {
    for (const Vec2 size : {Vec2(2048, 1536), Vec2(1080, 2400), Vec2(2400, 1080)}) {
        SCOPED_TRACE(size.x);
        drive::Options options;
        options.scene = "ShelfScene";
        options.engine.screenWidth = static_cast<int>(size.x);
        options.engine.screenHeight = static_cast<int>(size.y);
        drive::Driver app(options);
        app.Wait(0.5);
        for (const char* banner : {"Banner", "BannerWide", "BannerTall"}) {
            // Objects are picked here by their ShelfItem component, and the end of the path gives
            // the object's own name. Only banners are ruled out on this scene; other tiles are not
            // checked.
            for (const drive::SeenObject& seen : app.Objects("ShelfItem")) {
                EXPECT_FALSE(seen.path.ends_with(std::string("/") + banner)) << seen.path;
            }
        }
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
    drive::Driver app({.scene = "ParentsShelf"});
    app.Wait(0.5);
    // This scene is held to more than the one above: no tile at all may show, banner or not.
    EXPECT_TRUE(app.Objects("ShelfItem").empty());
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST_F(ShelfSceneTest, AButtonTakesOneTapASecondAndTilesReportTheirPlaces) {
    drive::Driver app(AppOptions(server));
    ASSERT_TRUE(app.WaitUntil([] { return *ShelfData::isAllShelfItemsDownloaded; }, 20));
    ShelfData::ShelfRotationLogic();
    World::Get().LoadScene("ShelfScene");
    app.Wait(1);
    std::vector<std::pair<std::string, int>> clicks;
    // The handler writes into clicks by reference, and it is subscribed before the first tap so
    // that the banner's click is recorded too.
    ShelfItem::OnGetNowButtonClicked().Subscribe(
        ShelfData::_instance->get(), [&](const std::string& bundle, int place) { clicks.emplace_back(bundle, place); });
    const std::vector<Vec2> buttons = Buttons(app);
    ASSERT_EQ(buttons.size(), 4u);
    app.Tap(buttons[0]);
    app.Wait(1);
    SolveGate(app);
    // The gate has been passed by now, so nothing but the button's own limit holds back the second
    // of these taps.
    app.Tap(buttons[1]);
    app.Tap(buttons[1]);  // within the second: the button does not take it
    app.Wait(1.1);
    // These taps land on three different tiles with no wait between them and all count, so the
    // one-second limit belongs to each button and not to the shelf as a whole.
    for (size_t button = 1; button < buttons.size(); ++button) app.Tap(buttons[button]);
    using Click = std::pair<std::string, int>;
    // Places count from 1, the banner's first. The farm is reported once although its opening went
    // through the gate, and numbers twice: once for the double tap and once from the loop.
    EXPECT_THAT(clicks, ElementsAre(Click{"org.example.farm", 1}, Click{"org.example.numbers", 2},
                                    Click{"org.example.numbers", 2}, Click{"org.example.band", 3},
                                    Click{"org.example.space", 4}));
}

TEST_F(ShelfSceneTest, TheButtonStaysAwayWhileEveryAppIsInstalled) {
    drive::Driver app(AppOptions(server));
    // This app's own package is not in the set. Its entry is never offered, so it does not count
    // as an app still to get.
    ScriptedDevice::Get().installedPackages = {"org.example.farm", "org.example.numbers", "org.example.band",
                                               "org.example.space"};
    ASSERT_TRUE(app.WaitUntil([] { return *ShelfData::isAllShelfItemsDownloaded; }, 20));
    // That something stays away cannot be waited for as a condition, so the test lets eight
    // seconds pass in which the button could have slid in.
    app.Wait(8);
    EXPECT_FALSE(ShelfCanvasController::instance()->badgeShown);
    // The button rests at zero when shown, so a y below -200 means that it has not slid in.
    EXPECT_LT(World::Get().Find("/Screen/ShelfButton/Button")->anchoredPosition().y, -200);
}

TEST_F(ShelfSceneTest, TheParentsShelfShowsTheOrderedCatalogueOpensItsAppsAndClosesToTheMenu) {
    drive::Driver app(AppOptions(server));
    ASSERT_TRUE(app.WaitUntil([] { return *ShelfData::isAllShelfItemsDownloaded; }, 20));
    // Set before the scene loads, because this shelf shows the catalogue ordered by what is
    // installed at that time.
    ScriptedDevice::Get().installedPackages = {"org.example.band"};
    World::Get().LoadScene("ParentsShelf");
    app.Wait(0.5);
    EXPECT_FALSE(World::Get().Find("/Canvas/Loading")->activeSelf());
    // Installed apps come too, last.
    EXPECT_THAT(Titles(), ElementsAre("Orvel's Farm", "Tilly Counts", "Tilly in Space", "Orvel's Band"));
    // Later checks compare with this value, so they test the shift and not the absolute score.
    const int farm = Prefs::Get().GetInt("score_org.example.farm");

    // Behind the parents' gate already, its tiles open at once.
    app.Tap(Buttons(app).at(1));
    app.Wait(1);
    EXPECT_FALSE(GateShown());
    EXPECT_THAT(ScriptedDevice::Get().openedUrls, ElementsAre("market://details?id=org.example.numbers"));
    const int afterOpening = Prefs::Get().GetInt("score_org.example.farm");
    // Numbers was the app opened, so the farm gets the 3 points that an opening gives to the other
    // apps.
    EXPECT_EQ(afterOpening, farm + 3);

    // Closing after an opening changes no score; closing without one moves the first app down. The back key closes
    // it as the close button does.
    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 2));
    EXPECT_EQ(Prefs::Get().GetInt("score_org.example.farm"), afterOpening);
    World::Get().LoadScene("ParentsShelf");
    app.Wait(0.5);
    app.Tap(app.Find("/Canvas/Close").rect.center());
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 2));
    // Closing costs the first app one point for each other app to get, here numbers and space;
    // band is installed and does not count. From 995 the farm goes to 998 with the opening and to
    // 996 with this close.
    EXPECT_EQ(Prefs::Get().GetInt("score_org.example.farm"), afterOpening - 2);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST_F(ShelfSceneTest, AParentReachesTheParentsShelfFromTheParentsAreaAndItFitsEveryShape) {
    for (const Vec2 size : {Vec2(1080, 1920), Vec2(1024, 768), Vec2(2400, 1080)}) {
        SCOPED_TRACE(size.x);
        drive::Driver app(AppOptions(server, "ForParents", size));
        ASSERT_TRUE(app.WaitUntil([] { return *ShelfData::isAllShelfItemsDownloaded; }, 20));
        app.Wait(1);
        // The home page's last card, below the maker's blocks.
        const std::string open = "/Canvas/Root/Pages/Scroll/Viewport/List/HomePage/OurApps/Action/Open";
        // Drags until the card's lower edge is within the upper nine tenths of the screen, at y
        // 1728 or less on 1080 by 1920. The place is read again after each drag, and the limit of
        // 12 ends the loop if the page does not scroll far enough.
        for (int drag = 0; drag < 12 && app.Find(open).rect.max.y > size.y * 0.9f; ++drag) {
            app.Drag({size.x * 0.75f, size.y * 0.8f}, {size.x * 0.75f, size.y * 0.3f});
            app.Wait(0.6);
        }
        app.Tap(app.Find(open).rect.center());
        ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "ParentsShelf"; }, 3));
        app.Wait(1);
        EXPECT_FALSE(GateShown()) << "the parents' area is behind the gate already";
        EXPECT_THAT(Titles(), ElementsAre("Orvel's Farm", "Tilly Counts", "Orvel's Band", "Tilly in Space"));

        // Nothing is cut at either side: the screen's edge columns show the backdrop beside the banner, and every
        // text lies on screen.
        const Bitmap shot = app.Shot();
        const Rect banner = app.Find("/Canvas/Banner").rect;
        int cut = 0;
        // The banner may reach past the top or bottom, so its rows are clamped to the screen.
        // Every fourth row is sampled one pixel in from each edge, at x 1 and 1078 on a screen
        // 1080 wide, and counts once even if both samples miss the backdrop.
        for (float y = std::max(banner.min.y, 0.f); y < std::min(banner.max.y, size.y); y += 4) {
            cut += shot::Rgb(shot, {1, y}) != 0xf4f8ffu || shot::Rgb(shot, {size.x - 2, y}) != 0xf4f8ffu;
        }
        EXPECT_EQ(cut, 0) << "rows of the banner meet the screen's edges";
        for (const drive::SeenObject& text : app.Objects("Text")) {
            // The text is optional, so its presence is tested before it is read. Objects outside
            // this canvas or with nothing written on them are skipped.
            if (!text.path.starts_with("/Canvas/") || !text.text || text.text->empty()) continue;
            EXPECT_GE(text.rect.min.x, 0) << text.path;
            EXPECT_LE(text.rect.max.x, size.x) << text.path;
        }
        EXPECT_FALSE(app.Find("/Canvas/Close").rect.Overlaps(banner)) << "the close button lies on the banner";
        // The tap goes to the button's centre, so reaching the menu also shows that nothing else
        // takes the touch there.
        app.Tap(app.Find("/Canvas/Close").rect.center());
        ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 3));
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}
