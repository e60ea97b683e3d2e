/*
 * Puts a small catalogue into ShelfData, orders it with ShelfRotationLogic and checks the order,
 * the scores and what Prefs then holds. Apps to get are numbered down from 995 in steps of five
 * and installed ones from -10004, which keeps the two groups apart. Opening an app or closing the
 * shelf then shifts the stored scores, and a later ordering reads them back unless an app was
 * installed or removed meanwhile. The lists and flags are static in ShelfData, so a test loads and
 * installs before it orders.
 */
#include <gmock/gmock.h>

#include "engine/device/ScriptedDevice.h"
#include "engine/storage/Prefs.h"
#include "parents/MoreApps/ShelfData.h"
#include "support/Stage.h"

using namespace engine;
using Orvel::MoreApps::ShelfData;
using Orvel::MoreApps::ShelfEntry;
using Orvel::MoreApps::ShelfItemInfo;
using testing::ElementsAre;
using testing::Pair;

namespace {

class ShelfOrderTest : public testing::Test {
protected:
    /// The catalogue as a download leaves it: these entries in file order, each with its JSON score.
    void Load(std::vector<std::pair<std::string, int>> entries) {
        for (const auto& [bundle, score] : entries) {
            auto entry = std::make_shared<ShelfItemInfo>();
            entry->bundleId = bundle;
            entry->score = score;
            // Both lists hold the same shared entry, so a score or country set through one list
            // shows in the other.
            ShelfData::cloneApps->push_back(entry);
            ShelfData::apps->push_back(entry);
        }
    }
    void Install(const std::string& bundle) { ScriptedDevice::Get().installedPackages.insert(bundle); }
    ShelfEntry Entry(const std::string& bundle) {
        for (const ShelfEntry& entry : *ShelfData::cloneApps) {
            if (entry->bundleId == bundle) return entry;
        }
        // Callers dereference the result at once, so the bundle must have been loaded first.
        return nullptr;
    }
    /// The ordered list as bundle ids with their scores.
    static std::vector<std::pair<std::string, int>> Order(const std::vector<ShelfEntry>& entries) {
        std::vector<std::pair<std::string, int>> order;
        for (const ShelfEntry& entry : entries) order.emplace_back(entry->bundleId, entry->score);
        return order;
    }
    // The odd fallback keeps a missing key from passing for a stored 0 or for a score that these
    // tests expect.
    static int Stored(const std::string& key) { return Prefs::Get().GetInt(key, 12345); }

    // GoogleTest builds a new fixture for each test, so each one starts with a Stage of its own.
    Stage stage;
};

}  // namespace

TEST_F(ShelfOrderTest, TheFirstOrderingPutsAppsToGetFirstByTheServersRankAndStoresEveryKey) {
    Load({{"org.example.band", 10},
          {"org.example.farm", 30},
          {"org.example.orvel", 40},
          {"org.example.numbers", 20},
          {"org.example.space", 5}});
    Install("org.example.numbers");
    Install("org.example.space");
    const auto ordered = ShelfData::ShelfRotationLogic();
    // Ranks 30 and 10 give 995 and 990. The installed pair has its own count from -10004, so
    // numbers with rank 20 still comes after band with rank 10.
    EXPECT_THAT(Order(ordered), ElementsAre(Pair("org.example.farm", 995), Pair("org.example.band", 990),
                                            Pair("org.example.numbers", -10004), Pair("org.example.space", -10009)));
    EXPECT_EQ(Order(*ShelfData::apps), Order(ordered));
    EXPECT_EQ(ShelfData::notInstalledApps->size(), 2u);
    EXPECT_EQ(Stored("app_org.example.farm"), 0);
    EXPECT_EQ(Stored("app_org.example.numbers"), 1);
    EXPECT_EQ(Stored("app_org.example.orvel"), 1);  // this app, which is installed, gets only its flag
    EXPECT_FALSE(Prefs::Get().Has("score_org.example.orvel"));
    EXPECT_EQ(Stored("score_org.example.band"), 990);
    EXPECT_EQ(Stored("score_org.example.space"), -10009);
}

TEST_F(ShelfOrderTest, StoredScoresHoldAndANewAppComesFiveBelowTheOneBeforeIt) {
    Load({{"org.example.farm", 30}, {"org.example.band", 10}, {"org.example.numbers", 20}});
    Prefs::Get().SetInt("score_org.example.numbers", 500);
    // Farm has no stored score and nothing before it, so it gets 995; numbers keeps its 500, and
    // band takes 500 - 5 = 495.
    const auto expected =
        ElementsAre(Pair("org.example.farm", 995), Pair("org.example.numbers", 500), Pair("org.example.band", 495));
    EXPECT_THAT(Order(ShelfData::ShelfRotationLogic()), expected);
    EXPECT_EQ(Stored("score_org.example.band"), 495);
    // The next ordering reads the scores back from the stored settings.
    EXPECT_THAT(Order(ShelfData::ShelfRotationLogic()), expected);
}

TEST_F(ShelfOrderTest, AnAppInstalledOrRemovedSinceTheLastLookStartsEveryScoreAfresh) {
    Load({{"org.example.farm", 30}, {"org.example.numbers", 20}, {"org.example.band", 10}});
    ShelfData::ShelfRotationLogic();
    ShelfData::OnNotInstalledAppHasOpened("org.example.farm");  // farm moves below the others
    // The opened app loses three points for each of the two other apps to get.
    ASSERT_EQ(Stored("score_org.example.farm"), 995 - 6);

    Install("org.example.numbers");
    // The install state no longer matches the stored app_ flag, so the 989 stored for farm is
    // dropped and it is back at 995.
    EXPECT_THAT(
        Order(ShelfData::ShelfRotationLogic()),
        ElementsAre(Pair("org.example.farm", 995), Pair("org.example.band", 990), Pair("org.example.numbers", -10004)));
    EXPECT_EQ(Stored("app_org.example.numbers"), 1);

    ScriptedDevice::Get().installedPackages.clear();
    EXPECT_THAT(
        Order(ShelfData::ShelfRotationLogic()),
        ElementsAre(Pair("org.example.farm", 995), Pair("org.example.numbers", 990), Pair("org.example.band", 985)));
    EXPECT_EQ(Stored("app_org.example.numbers"), 0);
}

TEST_F(ShelfOrderTest, LeavesOutAppsNotOfferedInTheStoresCountry) {
    Load({{"org.example.farm", 30}, {"org.example.numbers", 20}, {"org.example.band", 10}, {"org.example.space", 5}});
    Entry("org.example.farm")->countries = {"US"};
    Entry("org.example.numbers")->countries = {"us", "de"};
    Entry("org.example.band")->countries = {"DE"};
    // Country codes match in either case, and an entry without countries is offered. Band is left
    // out of the list but has already used up 985, so space gets 980; band also still counts among
    // the four not installed.
    EXPECT_THAT(
        Order(ShelfData::ShelfRotationLogic()),
        ElementsAre(Pair("org.example.farm", 995), Pair("org.example.numbers", 990), Pair("org.example.space", 980)));
    EXPECT_EQ(ShelfData::notInstalledApps->size(), 4u);
}

TEST_F(ShelfOrderTest, OpeningMovesAnAppDownAndClosingWithoutAnOpeningMovesTheFirstDown) {
    Load({{"org.example.farm", 30}, {"org.example.numbers", 20}, {"org.example.band", 10}});
    Install("org.example.band");
    ShelfData::ShelfRotationLogic();  // farm 995, numbers 990, band -10004
    ShelfData::OnNotInstalledAppHasOpened("org.example.farm");
    EXPECT_TRUE(*ShelfData::hasOpenedTheMarket);
    // With two apps to get, the opening costs farm 3 * 1 = 3 points, and each of the others gains
    // 3, the installed one included.
    EXPECT_EQ(Stored("score_org.example.farm"), 992);
    EXPECT_EQ(Stored("score_org.example.numbers"), 993);
    EXPECT_EQ(Stored("score_org.example.band"), -10001);

    ShelfData::OnCloseForParents("org.example.farm");  // right after an opening: nothing changes
    EXPECT_FALSE(*ShelfData::hasOpenedTheMarket);
    EXPECT_EQ(Stored("score_org.example.farm"), 992);

    // The close before this one used up the flag, so this one counts as closing without an
    // opening. The shift is then one point instead of three: numbers goes from 993 to 992 and farm
    // from 992 to 993.
    ShelfData::OnCloseForParents("org.example.numbers");
    EXPECT_EQ(Stored("score_org.example.numbers"), 992);
    EXPECT_EQ(Stored("score_org.example.farm"), 993);
    EXPECT_EQ(Stored("score_org.example.band"), -10001);  // installed apps stay
}

TEST_F(ShelfOrderTest, WithOneAppToGetOpeningAndClosingLeaveItWhereItIs) {
    Load({{"org.example.farm", 30}, {"org.example.numbers", 20}});
    Install("org.example.numbers");
    ShelfData::ShelfRotationLogic();
    ShelfData::OnNotInstalledAppHasOpened("org.example.farm");
    // No other app is left to get, so farm loses 3 * 0 points, while the installed app still gains
    // its 3.
    EXPECT_EQ(Stored("score_org.example.farm"), 995);
    EXPECT_EQ(Stored("score_org.example.numbers"), -10001);
    // The first close only clears the flag that the opening set; the second takes the path without
    // an opening, where the loss is again zero.
    ShelfData::OnCloseForParents("org.example.farm");
    ShelfData::OnCloseForParents("org.example.farm");
    EXPECT_EQ(Stored("score_org.example.farm"), 995);
    EXPECT_EQ(Stored("score_org.example.numbers"), -10001);
}

TEST_F(ShelfOrderTest, AnEmptyCatalogueOrdersToNothing) {
    EXPECT_TRUE(ShelfData::ShelfRotationLogic().empty());
    // The id matches no entry here, so closing has to cope with an app that the catalogue does not
    // hold.
    ShelfData::OnCloseForParents("org.example.farm");
    ShelfData::CheckToShowShelf();
    EXPECT_FALSE(*ShelfData::isAllShelfItemsDownloaded);
    EXPECT_FALSE(*ShelfData::canShowShelf);
}
