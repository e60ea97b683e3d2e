#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/base/BuildInfo.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/scene/World.h"
#include "maker-server/MakerServer.h"
#include "parents/ParentalGateMath/ParentalGateMath.h"
#include "parents/UpdateApp/UpdateAppScope.h"
#include "parents/UpdateApp/View/UpdateAppPopupView.h"

using namespace engine;
using namespace Orvel::UpdateApp;
using maker::Fault;
using maker::MakerServer;
using Orvel::UpdateApp::Data::UpdateType;
using Orvel::UpdateApp::Service::ParseBuild;
using Orvel::UpdateApp::Service::UpdateAppService;

namespace {

constexpr const char* kCheck = "/version-manager/shared-api/check-version";

/// Our build is 10000, as VERSION 1.0.0 gives it.
std::string Reply(int minimum, int latest) {
    // The builds go out as JSON strings, not numbers: Reply(9000, 10100) carries "9000" and
    // "10100". The display names are fixed, since the decision rests on the builds alone.
    return R"({"minimum_required": {"display": "a", "build": ")" + std::to_string(minimum) +
           R"("}, "latest": {"display": "b", "build": ")" + std::to_string(latest) + R"("}})";
}

/// The app with the update module, whose version server is the stand-in.
class UpdateRoad {
public:
    /// Start-up makes its own check first, which the stand-in answers with no update; the test's own come after.
    explicit UpdateRoad(MakerServer& server, Store store = Store::GooglePlay) : app(Options(server, store)) {
        app.Wait(0.1f);
        // Drops start-up's request, so that a test counting requests sees only those of its own
        // check.
        server.TakeRequests();
    }

    static drive::Options Options(const MakerServer& server, Store store) {
        drive::Options options;
        options.engine.assetFolders = {build::AssetsFolder(), build::TestAssetsFolder()};
        options.engine.config.servers.version = server.Url();
        options.engine.config.store = store;
        options.scene = "UpdateTest";
        return options;
    }

    /// Starts the check, as start-up would, and runs until it has ended or `seconds` have passed.
    void Check(float seconds = 2) {
        // Watched from the scene, as start-up watches it, so that the scope can go while the check waits.
        const Component& watcher = *World::Get().Find("/Camera")->components().front();
        Scheduler::Get().Start(Owner(&watcher),
                               Watch(UpdateAppScope::Instance()->UpdateAppService()->ValidateAppVersionAsync({})));
        app.Wait(seconds);
    }
    // Turns the way the check ends into a word that the test can compare. Cancellation has a
    // handler of its own, so that it is told apart from an error, whose message is kept instead.
    Routine Watch(Task<> check) {
        try {
            co_await std::move(check);
            ended = "normally";
        } catch (const Cancelled&) {
            ended = "cancelled";
        } catch (const std::exception& error) {
            ended = error.what();
        }
    }
    // Takes a path below the buttons, such as "LaterBox/Later". A pop-up that was never created
    // counts as not shown.
    bool Shown(const std::string& name) const {
        const Object* found = World::Get().Find("/UpdatePopup/Main/Panel/Buttons/" + name);
        return found && found->active();
    }
    void Press(const std::string& name) { app.Tap(app.Find("/UpdatePopup/Main/Panel/Buttons/" + name).rect.center()); }

    drive::Driver app;
    std::string ended;  // empty while the check runs
};

class UpdateAppTest : public testing::Test {
protected:
    // Each test gets a fixture of its own and so a fresh server, which outlives the UpdateRoad
    // objects made in the test's body.
    MakerServer server{MakerServer::DefaultSite()};
};

}  // namespace

TEST(UpdateApp, DecidesByBuildNumbersAlone) {
    // The minimum is judged before the latest: 150 against a minimum of 200 is forced although the
    // latest is only 100. Equality is enough on both sides, so 100 with minimum 100 and latest 200
    // is merely optional, and 100 with both at 100 needs nothing. A build newer than the latest,
    // 300 against 200, needs nothing either.
    const std::tuple<int, int, int, UpdateType> cases[] = {
        {100, 100, 200, UpdateType::Soft}, {100, 100, 100, UpdateType::None},  {200, 100, 200, UpdateType::None},
        {300, 100, 200, UpdateType::None}, {150, 200, 100, UpdateType::Force}, {-5, 0, 0, UpdateType::Force},
    };
    for (const auto& [current, minimum, latest, type] : cases) {
        EXPECT_EQ(UpdateAppService::Decide(current, minimum, latest), type)
            << current << " " << minimum << " " << latest;
    }
    EXPECT_EQ(ParseBuild(" 42 "), 42);
    EXPECT_EQ(ParseBuild("+7"), 7);
    EXPECT_EQ(ParseBuild("-3"), -3);
    // The whole text must be one integer that fits: 99999999999 is past the range of a 32-bit int,
    // and "12a" is refused rather than read as 12.
    for (const char* bad : {"1.2.3", "", "4.5", "12a", "99999999999", "+-1"}) {
        EXPECT_THROW(ParseBuild(bad), std::runtime_error) << bad;
    }
    EXPECT_THROW(ParseBuild(std::nullopt), std::runtime_error);
}

TEST_F(UpdateAppTest, AsksOnceWithTheAppAndItsStore) {
    UpdateRoad road(server, Store::Amazon);
    road.Check();
    EXPECT_EQ(road.ended, "normally");
    const std::vector<maker::Exchange> requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, kCheck);
    EXPECT_EQ(requests[0].contentType, "application/json");
    // Compared as text, so the order of the keys and the lack of spaces count too.
    EXPECT_EQ(requests[0].body, R"({"platform":"amazon","app_id":"org.example.orvel"})");
    EXPECT_EQ(World::Get().Find("/UpdatePopup"), nullptr);
}

TEST_F(UpdateAppTest, EveryFailingServerMeansNoUpdate) {
    const std::tuple<Fault, const char*, const char*> cases[] = {
        {Fault::ServerError, "normally", "500"}, {Fault::NotFound, "normally", "404"},
        {Fault::NotJson, "normally", "markup"},  {Fault::Empty, "normally", "empty"},
        {Fault::CutShort, "normally", "cut"},    {Fault::Endless, "normally", "endless"},
        {Fault::Hostile, "normally", "hostile"}, {Fault::WrongTypes, "normally", "wrong types"},
    };
    for (const auto& [fault, ended, name] : cases) {
        server.Reset();
        UpdateRoad road(server);
        // Set only once the app is up, so that the fault meets the test's check and not the one
        // start-up makes.
        server.SetFault(kCheck, fault);
        road.Check(3);
        EXPECT_EQ(road.ended, ended) << name;
        EXPECT_EQ(World::Get().Find("/UpdatePopup"), nullptr) << name;
    }
    // A server that never answers is given up after five seconds.
    server.Reset();
    UpdateRoad road(server);
    server.SetFault(kCheck, Fault::Hang);
    // The two waits bracket the limit: at 4.5 seconds the check still runs, and by 5.5 it has
    // given up and ended as if there were no update.
    road.Check(4.5f);
    EXPECT_EQ(road.ended, "");
    road.app.Wait(1);
    EXPECT_EQ(road.ended, "normally");
}

TEST_F(UpdateAppTest, AnOptionalUpdateWaitsForLaterAndTheStoreAsksTheGateFirst) {
    UpdateRoad road(server);
    // Our 10000 lies between the two, at or above the minimum of 9000 and below the latest of
    // 10100, which makes the update optional.
    server.SetReply(kCheck, Reply(9000, 10100));
    road.Check(0.1f);
    // The back key while it fades in does nothing.
    road.app.Back();
    road.app.Wait(1);
    EXPECT_TRUE(road.Shown("Now"));
    EXPECT_TRUE(road.Shown("LaterBox/Later"));
    EXPECT_FALSE(road.Shown("Close"));
    // The check has not ended: it waits for as long as the pop-up is open.
    EXPECT_EQ(road.ended, "");

    // The store only after the gate: first closed, then passed.
    ScriptedDevice& device = ScriptedDevice::Get();
    road.Press("Now");
    road.app.Wait(1);
    ASSERT_TRUE(ParentalGateMathUtils::ParentalGateMath::instance()->isPopupShown);
    road.app.Tap(road.app.Find("/[Parental Gate]/Panel/Close").rect.center());
    road.app.Wait(1);
    EXPECT_THAT(device.openedUrls, testing::IsEmpty());
    road.Press("Now");
    road.app.Wait(1);
    const int answer = ParentalGateMathUtils::ParentalGateMath::instance()->mathController->answer();
    // Types the answer digit by digit, tens first: 42 is tapped as 4 and then 2. This relies on
    // the answer having two digits.
    for (const int digit : {answer / 10, answer % 10}) {
        road.app.Tap(road.app.Find("/[Parental Gate]/Panel/Keys/" + std::to_string(digit)).rect.center());
    }
    road.app.Wait(2);
    EXPECT_THAT(device.openedUrls,
                testing::ElementsAre("https://play.example.org/store/apps/details?id=org.example.orvel"));
    // Going to the store is not an answer to the pop-up, which stays open with the check still
    // waiting.
    EXPECT_TRUE(road.Shown("Now"));

    road.Press("LaterBox/Later");
    // The second press comes while the first is still taking effect; the check must still end
    // normally.
    road.Press("LaterBox/Later");
    road.app.Wait(1);
    EXPECT_EQ(road.ended, "normally");
    EXPECT_FALSE(World::Get().Find("/UpdatePopup/Main")->active());
}

TEST_F(UpdateAppTest, ARequiredUpdateOnlyLetsTheChildLeave) {
    {
        // The inner block closes this app before the second one opens on the same server.
        UpdateRoad road(server);
        // One above our 10000 is enough to make the update required.
        server.SetReply(kCheck, Reply(10001, 10002));
        road.Check(1);
        EXPECT_TRUE(road.Shown("Close"));
        EXPECT_FALSE(road.Shown("LaterBox"));
        road.app.Back();
        // Back does not quit at once: the request comes between 0.2 and 0.4 seconds after the
        // press.
        road.app.Wait(0.2f);
        EXPECT_FALSE(Engine::Get().quitRequested());
        road.app.Wait(0.2f);
        EXPECT_TRUE(Engine::Get().quitRequested());
        EXPECT_EQ(road.ended, "");
    }

    // Only the scope's end ends the waiting check.
    server.Reset();
    UpdateRoad again(server);
    server.SetReply(kCheck, Reply(10001, 10002));
    again.Check(1);
    UpdateAppScope::Instance()->object().Destroy();  // the first scene's, which serves the whole run
    // Gives the cancellation time to reach Watch, which hangs on the camera and so is still there
    // to record it.
    again.app.Wait(0.1f);
    EXPECT_EQ(again.ended, "cancelled");
    EXPECT_EQ(World::Get().Find("/UpdatePopup"), nullptr);
}
