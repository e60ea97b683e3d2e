/*
 * Tracks events through the analytics sender and reads them back from a local HTTP server, along
 * with the queue of events still to be delivered. A test calls `Start` to open an app with the
 * sender in its scene, tracks something, and calls `Posts` to run frames until the request has
 * come. An event leaves the queue when the server accepts it and stays there when the post fails.
 * Two clocks are at work: `Stage::Wait` moves the app's time for the resend intervals, while the
 * short sleeps give the network real time.
 */
#include "parents/Services/VUV/AnalyticsSender.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/device/ScriptedDevice.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "maker-server/MakerServer.h"
#include "support/Stage.h"

using namespace engine;
using maker::Fault;
using maker::MakerServer;
using nlohmann::json;
using VUV::Analytics::AnalyticsSender;
using VUV::Analytics::AnalyticsStorage;

namespace {

constexpr const char* kScene = "[{name: Statistics, AnalyticsSender: {_enableEventsOnAndroid: true}}]";

// The server outlives the stage, both within a test that calls `Start` again and at the end, where
// members are destroyed in reverse order.
class AnalyticsSenderTest : public testing::Test {
protected:
    /// An app whose statistics server is the stand-in, with the sender's switch as the scene sets it.
    void Start(const char* scene = kScene, Store store = Store::GooglePlay, Platform platform = Platform::Android) {
        EngineOptions options;
        options.config.servers.statistics = server.Url();
        options.config.store = store;
        options.config.platform = platform;
        stage = std::make_unique<Stage>(scene, options);
        // One frame lets the scene's sender start before a test reaches for it through `Sender`.
        stage->Frames(1);
    }
    /// Frames until the server has seen `count` requests, or a few real seconds have passed.
    std::vector<json> Posts(size_t count, int patienceMilliseconds = 3000) {
        std::vector<json> bodies;
        // Each try is one frame and at least a millisecond, so the default patience is three
        // seconds or more. Tests that expect silence pass a count of 1 and a patience of 200, and
        // so wait the full 200 tries for a post that should not come.
        for (int tries = 0; tries < patienceMilliseconds && bodies.size() < count; ++tries) {
            stage->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            for (const maker::Exchange& exchange : server.TakeRequests()) {
                EXPECT_EQ(exchange.path, "/apps/stat/events");
                EXPECT_EQ(exchange.contentType, "application/json");
                bodies.push_back(json::parse(exchange.body));
                // `nlohmann::json` sorts its members by key, so the order on the wire survives
                // only in this second parse.
                ordered.push_back(nlohmann::ordered_json::parse(exchange.body));
            }
        }
        // Let any reply arrive before the caller looks at the queue.
        for (int frame = 0; frame < 20; ++frame) {
            stage->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return bodies;
    }
    // Looked up at each call, because a new `Start` brings a new sender.
    AnalyticsSender& Sender() { return *AnalyticsSender::Instance(); }

    MakerServer server{MakerServer::DefaultSite()};
    std::unique_ptr<Stage> stage;
    std::vector<nlohmann::ordered_json> ordered;  // every body seen, its members in the order sent
};

}  // namespace

TEST_F(AnalyticsSenderTest, PostsAShelfClickAsSevenMembersInOrder) {
    Start();
    Sender().TrackShelfClick("org.example.farm", false);
    const std::vector<json> posts = Posts(1);
    ASSERT_EQ(posts.size(), 1u);
    const json& event = posts[0];
    std::vector<std::string> members;
    for (const auto& [key, value] : ordered.at(0).items()) members.push_back(key);
    // ElementsAre checks order and number together, so an eighth member would fail here as well.
    EXPECT_THAT(members, testing::ElementsAre("bundle_id", "platform", "device", "vendor_id", "event_type", "timestamp",
                                              "payload"));
    EXPECT_EQ(event["bundle_id"], "org.example.orvel");
    EXPECT_EQ(event["platform"], "android");
    EXPECT_EQ(event["device"], "phone");  // the stage's screen is a 16:9 phone
    // Only the form can be checked, lowercase hexadecimal in groups of 8, 4, 4, 4 and 12, since
    // the value is not a fixed one: a resent event carries another.
    EXPECT_THAT(std::string(event["vendor_id"]),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(event["event_type"], "shelf-click");
    EXPECT_EQ(event["timestamp"], 1'800'000'000);
    EXPECT_EQ(event["payload"], json({{"bundle_id", "org.example.farm"}, {"installed", false}}));
    EXPECT_TRUE(AnalyticsStorage::GetEvents().empty());
}

TEST_F(AnalyticsSenderTest, SendsNothingWithItsSwitchOffOrWithoutAServer) {
    Start("[{name: Statistics, AnalyticsSender: {}}]");
    Sender().TrackShelfClick("org.example.farm", true);
    // With the switch off the event is dropped, not kept for later, as the empty queue below
    // shows.
    EXPECT_TRUE(Posts(1, 200).empty());
    EXPECT_TRUE(AnalyticsStorage::GetEvents().empty());

    // Closes the first app before the second one is built.
    stage.reset();
    stage = std::make_unique<Stage>(kScene);  // no server configured
    stage->Frames(1);
    Sender().TrackShelfClick("org.example.farm", true);
    stage->Frames(5);
    EXPECT_TRUE(AnalyticsStorage::GetEvents().empty());
}

TEST_F(AnalyticsSenderTest, KeepsAFailedEventAndPostsItAgainWhenTheNetworkIsBack) {
    Start();
    server.SetFault("/apps/stat/", Fault::ServerError);
    Sender().TrackShelfClick("org.example.farm", false);
    // `at` throws when no post came, so the test fails there instead of reading past the end of an
    // empty list.
    const json first = Posts(1).at(0);
    ASSERT_EQ(AnalyticsStorage::GetEvents().size(), 1u);

    // Offline, it looks again every ten seconds; each pass re-stamps the event.
    ScriptedDevice::Get().reachability = Reachability::None;
    // The looks at about 10, 20 and 30 seconds all find no network. The next, at about 40, falls
    // within the ten seconds waited below, which run from 31 to 41.
    stage->Wait(31);
    EXPECT_TRUE(server.TakeRequests().empty());
    // The server is mended and the network restored before time moves on, so the next look
    // succeeds at the first attempt.
    server.SetFault("/apps/stat/", Fault::None);
    ScriptedDevice::Get().reachability = Reachability::CarrierData;
    stage->Wait(10);
    const std::vector<json> again = Posts(1);
    ASSERT_EQ(again.size(), 1u);
    // A new id and a later time show that the event was stamped afresh and not sent again as it
    // was stored.
    EXPECT_NE(again[0]["vendor_id"], first["vendor_id"]);
    EXPECT_GT(again[0]["timestamp"], first["timestamp"]);
    EXPECT_TRUE(AnalyticsStorage::GetEvents().empty());
}

TEST_F(AnalyticsSenderTest, AServerThatAlwaysFailsGetsTheEventEveryThirtySeconds) {
    Start();
    server.SetFault("/apps/stat/", Fault::ServerError);
    Sender().TrackShelfClick("org.example.farm", false);
    Sender().TrackShelfClick("org.example.band", true);
    EXPECT_EQ(Posts(2).size(), 2u);
    for (int pass = 0; pass < 2; ++pass) {
        // Both events fall due in the same pass. Since each post fails again, the queue must still
        // hold two afterwards: neither lost, nor stored a second time.
        stage->Wait(AnalyticsSender::kResendSeconds);
        const std::vector<json> posts = Posts(2);
        ASSERT_EQ(posts.size(), 2u);
        EXPECT_EQ(AnalyticsStorage::GetEvents().size(), 2u);
    }
}

TEST_F(AnalyticsSenderTest, NamesItsStoreAndReportsTheFirstStartOnce) {
    // The store shows in the event's platform: an Android build for Amazon reports "amazon", not
    // "android".
    Start(kScene, Store::Amazon);
    Sender().TrackShelfClick("org.example.farm", false);
    EXPECT_EQ(Posts(1).at(0)["platform"], "amazon");
    EXPECT_TRUE(Sender().firstInstall);
    Sender().TrackFirstStart({"first-hint-delay", std::nullopt});
    const json start = Posts(1).at(0);
    EXPECT_EQ(start["event_type"], "first-start");
    EXPECT_EQ(start["payload"],
              json::parse(R"({"ab_test": {"experiment_key": "first-hint-delay", "variant_key": null}})"));
    EXPECT_EQ(Prefs::Get().GetInt("FirstStartCompleted"), 1);
    // The flag stored after the first report silences this one, although its variant differs.
    Sender().TrackFirstStart({"first-hint-delay", "short"});
    EXPECT_TRUE(Posts(1, 200).empty());

    // On iOS the platform decides the name, whatever store is configured.
    Start(kScene, Store::GooglePlay, Platform::Ios);
    Sender().TrackShelfClick("org.example.farm", false);
    EXPECT_EQ(Posts(1).at(0)["platform"], "ios");
    // Once the catalogue has run, this is not a first start.
    Start("[]");
    // The sender works out `firstInstall` when it starts, so the hash must be stored before its
    // scene is opened; hence the empty scene first.
    Prefs::Get().SetString("shelf-hash", "sample-en-1");
    stage->Open(kScene);
    stage->Frames(1);
    EXPECT_FALSE(Sender().firstInstall);
    Sender().TrackFirstStart({"first-hint-delay", "short"});
    EXPECT_TRUE(Posts(1, 200).empty());
    // The flag was 1 earlier in this test. Its absence shows both that a new `Start` begins with
    // fresh settings and that the refused report did not set it.
    EXPECT_FALSE(Prefs::Get().Has("FirstStartCompleted"));
}

TEST_F(AnalyticsSenderTest, ASecondSenderRemovesItself) {
    Start();
    // Held so that the check can tell which of the two stayed: it must be the earlier one, not
    // just any one.
    const Ref<AnalyticsSender> first = AnalyticsSender::Instance();
    stage->Open(kScene, "Next");
    // Gives the newcomer time to start, find the other and be removed from the world.
    stage->Frames(2);
    EXPECT_EQ(AnalyticsSender::Instance(), first);
    EXPECT_EQ(World::Get().FindAll<AnalyticsSender>().size(), 1u);
}
