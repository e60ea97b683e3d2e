/*
 * Runs the experiment components in a small scene against a local HTTP server and checks what is
 * sent, what is stored and what the next start does with it. The requester asks for assignments
 * and the poster reports a success; both leave their state in the settings, which is how one start
 * affects the next. `Launch` therefore stands for one start of the app and can be called
 * repeatedly on the same data folder. The record tests need no scene and check the JSON reading
 * and writing alone.
 */
#include "parents/Services/ABTests/ABTests.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "core/AppUtils/AppPrefs.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "maker-server/MakerServer.h"
#include "support/Stage.h"

using namespace engine;
using namespace OrvelUtils::OVToolkitUtilities::ABTests;
using maker::Fault;
using maker::MakerServer;
using nlohmann::json;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;

namespace {

// Each object has its own WebContentRequester whose events target the object itself, so a reply
// reaches the component that asked. The requester finds the poster through the relative path
// `../Success`, so the two must stay siblings under these names.
constexpr const char* kScene = R"(
- name: Success
  WebContentRequester:
    _onRequestSuccess: [{target: ., action: OnSuccess}]
    _onRequestFail: [{target: ., action: OnFail}]
  ABTestResultPoster: {}
- name: Experiments
  WebContentRequester:
    _onRequestSuccess: [{target: ., action: OnSuccess}]
    _onRequestFail: [{target: ., action: OnFail}]
  ABTestRequester: {_activeTests: TestExperiments, _poster: ../Success, _currentABTestType: Data}
)";

// The server and the folder last for a whole test, while the stage is replaced at each launch.
// What a later launch knows of an earlier one can thus come from the folder.
class ABTestsTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// One start of the app on a data folder that outlives it; `before` runs on its settings first.
    std::vector<maker::Exchange> Launch(const std::function<void()>& before = [] {}) {
        EngineOptions options;
        options.dataFolder = folder;
        options.config.servers.experiments = server.Url();
        options.config.servers.statistics = server.Url();
        // The stage starts with an empty scene so that settings exist before any component does.
        // `before` can then write to them, and the components opened next find those values at
        // their start.
        stage = std::make_unique<Stage>("[]", options);
        before();
        stage->Open(kScene);
        return Settle();
    }
    std::vector<maker::Exchange> Settle() {
        // The frames drive the app while the sleeps give the server real time to answer. The full
        // count is run even when a request has already come, so an empty result means that nothing
        // was sent for at least 200 milliseconds.
        for (int frame = 0; frame < 200; ++frame) {
            stage->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Taking the requests also clears them, so a second `Settle` in the same test returns just
        // what came after the first.
        return server.TakeRequests();
    }
    static ABTestStatus Status() { return ReadStatus(ABTestStatus::NotRequested); }

    // Declared before the stage and so destroyed after it: the app is gone before its server is.
    MakerServer server{MakerServer::DefaultSite()};
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::string folder = testing::TempDir() + "experiments-" + std::to_string(getpid());
    std::unique_ptr<Stage> stage;
};

}  // namespace

TEST_F(ABTestsTest, ANewInstallationAsksOnceAndKeepsItsAssignments) {
    const std::vector<maker::Exchange> first = Launch();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].path, "/apps/ab-testing/request");
    // Compared as text, so the order of the members and the absence of spaces count here. The
    // stored data below is parsed first, and there they do not.
    EXPECT_EQ(first[0].body, R"({"bundle_id":"org.example.orvel","platform":"android",)"
                             R"("experiment_key":["first-hint-delay","island-order"],"environment":"production"})");
    EXPECT_EQ(Status(), ABTestStatus::Launched);
    EXPECT_EQ(json::parse(AppPrefs::GetString(AppSection::ABTest, AppStorageKey::Data, "")),
              json::parse(R"({"experiment_key": "first-hint-delay", "variant_key": "short",)"
                          R"( "environment": "production", "target": "new-installs"})"));
    EXPECT_EQ(AppPrefs::GetString(AppSection::ABTest, AppStorageKey::Meta, "none"), "none");
    // Asked and answered: the next start sends nothing.
    EXPECT_TRUE(Launch().empty());
}

// The page that a network which wants a sign-in first serves in place of any address, with status 200.
constexpr const char* kSignInPage =
    "<!DOCTYPE html><html><head><title>Sign in</title></head>"
    "<body><form action=\"/login\"><input name=\"room\"><button>Connect</button></form></body></html>";

TEST_F(ABTestsTest, AFailedOrEmptyAnswerMeansNoPartAndAnAnswerThatIsNoListChangesNothing) {
    struct Reply {
        const char* name;
        Fault fault;
        std::optional<std::pair<std::string, std::string>> body;  // with its content type, in place of the fault
        ABTestStatus status;
    };
    // The first three replies settle the matter as Fail. The other four arrive whole but hold no
    // list, and leave the status at NotRequested so that the question stays open.
    const Reply cases[] = {
        {"500", Fault::ServerError, {}, ABTestStatus::Fail},
        {"cut short", Fault::CutShort, {}, ABTestStatus::Fail},
        {"empty array", Fault::None, std::pair{"[]", "application/json"}, ABTestStatus::Fail},
        {"sign-in page", Fault::None, std::pair{kSignInPage, "text/html"}, ABTestStatus::NotRequested},
        {"markup", Fault::NotJson, {}, ABTestStatus::NotRequested},
        {"no body", Fault::Empty, {}, ABTestStatus::NotRequested},
        {"an object", Fault::None, std::pair{R"({"error": "busy"})", "application/json"}, ABTestStatus::NotRequested},
    };
    for (const Reply& reply : cases) {
        SCOPED_TRACE(reply.name);
        // Brings back the server's normal answers; otherwise the fault or reply of the previous
        // case would still be in force.
        server.Reset();
        server.SetFault("/apps/ab-testing/request", reply.fault);
        if (reply.body) server.SetReply("/apps/ab-testing/request", reply.body->first, reply.body->second);
        EXPECT_EQ(Launch().size(), 1u);
        EXPECT_EQ(Status(), reply.status);
        EXPECT_EQ(AppPrefs::GetString(AppSection::ABTest, AppStorageKey::Data, "none"), "none");
        // A device that takes no part is not asked again; one that got no answer is, and takes part once answered.
        server.Reset();
        // The second start meets a healthy server on the same folder. After "500" the stored Fail
        // keeps it silent; after "markup" the status is still NotRequested, so it asks once more
        // and ends as Launched.
        const std::vector<maker::Exchange> next = Launch();
        if (reply.status == ABTestStatus::Fail) {
            EXPECT_TRUE(next.empty());
        } else {
            EXPECT_EQ(next.size(), 1u);
            EXPECT_EQ(Status(), ABTestStatus::Launched);
        }
        // The app is closed before its folder is deleted, and the next case then begins as a new
        // installation.
        stage.reset();
        std::filesystem::remove_all(folder);
    }

    // Assignments that name no experiment of ours are dropped; the device still counts as taking part.
    server.Reset();
    // The last pass of the loop removed the folder, so this launch too is a first start and does
    // ask.
    server.SetFault("/apps/ab-testing/request", Fault::WrongTypes);
    Launch();
    EXPECT_EQ(Status(), ABTestStatus::Launched);
    EXPECT_EQ(AppPrefs::GetString(AppSection::ABTest, AppStorageKey::Data, "none"), "none");
}

// The server's members by their names, whatever else a reply holds; null members are written as null.
TEST(ABTestRecords, ReadAndWriteTheWireNames) {
    EXPECT_EQ(json::parse(ABTestRequest{"org.example.a", "ios", {"one", "two"}, "production"}.ToJson()),
              json::parse(R"({"bundle_id": "org.example.a", "platform": "ios", "experiment_key": ["one", "two"],)"
                          R"( "environment": "production"})"));
    EXPECT_EQ(json::parse(ExperimentData{"one", std::nullopt, std::nullopt}.ToJson()),
              json::parse(R"({"experiment_key": "one", "variant_key": null, "environment": null})"));

    // Of the three elements the number 7 is dropped, so index 1 below is the third element of the
    // text. The unknown member `extra` is ignored and does not come back when the record is
    // written.
    const auto list = ExperimentResponseData::ListFromJson(
        R"([{"experiment_key": "one", "variant_key": "b", "target": "all", "extra": 1}, 7, {"variant_key": 2}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u) << "what is not an object is left out";
    EXPECT_EQ(json::parse((*list)[0].ToJson()),
              json::parse(R"({"experiment_key": "one", "variant_key": "b", "environment": null, "target": "all"})"));
    EXPECT_EQ((*list)[1].VariantKey, std::nullopt) << "a member of another kind reads as null";
    // These yield no list at all, which is a different result from a list with nothing in it: the
    // replies above that hold no list leave the status alone, while an empty array sets Fail.
    for (const char* notAList : {"{}", "", "<html></html>", "null"}) {
        EXPECT_FALSE(ExperimentResponseData::ListFromJson(notAList)) << notAList;
    }

    // A code counts when it is a number: 0 and 3 are read, while a missing error, an empty one and
    // the text "0" all give no code.
    const std::pair<const char*, std::optional<int>> answers[] = {
        {R"({"data": "ok", "error": {"code": 0}})", StatusCodeData::SUCCESS},
        {R"({"error": {"code": 3}})", 3},
        {R"({"data": "ok"})", std::nullopt},
        {R"({"error": {}})", std::nullopt},
        {R"({"error": {"code": "0"}})", std::nullopt},
    };
    for (const auto& [text, code] : answers) {
        const auto answer = SuccessResponseData::FromJson(text);
        ASSERT_TRUE(answer) << text;
        EXPECT_EQ(answer->Error ? std::optional(answer->Error->StatusCode) : std::nullopt, code) << text;
    }
    EXPECT_EQ(SuccessResponseData::FromJson(R"({"data": "ok"})")->SuccessData, "ok");
    EXPECT_FALSE(SuccessResponseData::FromJson("[]"));
}

// A stored `shelf-hash` marks the installation as an earlier one. It has to be written before the
// scene opens, since the requester decides at its start.
TEST_F(ABTestsTest, AnEarlierInstallationTakesNoPart) {
    EXPECT_TRUE(Launch([] { Prefs::Get().SetString("shelf-hash", "x"); }).empty());
    EXPECT_EQ(Status(), ABTestStatus::Fail);
}

TEST_F(ABTestsTest, AnEarlierInstallationKeepsAReportedSuccess) {
    // With both values present the stored success wins: the status is not overwritten with the
    // Fail that the previous test expects.
    EXPECT_TRUE(Launch([] {
                    Prefs::Get().SetString("shelf-hash", "x");
                    StoreStatus(ABTestStatus::Success);
                }).empty());
    EXPECT_EQ(Status(), ABTestStatus::Success);
}

TEST_F(ABTestsTest, ASuccessIsReportedAndAFailedReportIsRepeatedAtTheNextStart) {
    // This start fetches the assignments that the report is made from.
    Launch();
    auto& poster = stage->Get<ABTestResultPoster>("Success");
    server.SetFault("/apps/ab-testing/success", Fault::ServerError);
    poster.PostABTestSuccess(AppStorageKey::Data);
    const std::vector<maker::Exchange> failed = Settle();
    ASSERT_EQ(failed.size(), 1u);
    // The report carries three members; the `target` that is stored with the assignment is left
    // out.
    EXPECT_EQ(json::parse(failed[0].body),
              json::parse(R"({"experiment_key":"first-hint-delay","variant_key":"short","environment":"production"})"));
    EXPECT_EQ(Status(), ABTestStatus::SuccessFail);

    server.SetFault("/apps/ab-testing/success", Fault::None);
    // Nobody calls the poster in this launch: the stored SuccessFail alone makes it send again.
    // The single request also shows that the assignments are not asked for a second time.
    const std::vector<maker::Exchange> again = Launch();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].path, "/apps/ab-testing/success");
    EXPECT_EQ(Status(), ABTestStatus::Success);
    // Once it has succeeded, nothing more is reported.
    stage->Get<ABTestResultPoster>("Success").PostABTestSuccess(AppStorageKey::Data);
    EXPECT_TRUE(Settle().empty());
}

TEST_F(ABTestsTest, WithoutAServerNothingIsSentAndNothingChanges) {
    stage = std::make_unique<Stage>(kScene);
    Settle();
    // Looks for the key itself, because even a stored NotRequested would be a change.
    EXPECT_FALSE(Prefs::Get().Has(AppPrefs::GetKey(AppSection::ABTest, AppStorageKey::MainABTestStatus)));
}
