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

class ABTestsTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// One start of the app on a data folder that outlives it; `before` runs on its settings first.
    std::vector<maker::Exchange> Launch(const std::function<void()>& before = [] {}) {
        EngineOptions options;
        options.dataFolder = folder;
        options.config.servers.experiments = server.Url();
        options.config.servers.statistics = server.Url();
        stage = std::make_unique<Stage>("[]", options);
        before();
        stage->Open(kScene);
        return Settle();
    }
    std::vector<maker::Exchange> Settle() {
        for (int frame = 0; frame < 200; ++frame) {
            stage->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server.TakeRequests();
    }
    static ABTestStatus Status() { return ReadStatus(ABTestStatus::NotRequested); }

    MakerServer server{MakerServer::DefaultSite()};
    std::string folder = testing::TempDir() + "experiments-" + std::to_string(getpid());
    std::unique_ptr<Stage> stage;
};

}  // namespace

TEST_F(ABTestsTest, ANewInstallationAsksOnceAndKeepsItsAssignments) {
    const std::vector<maker::Exchange> first = Launch();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].path, "/apps/ab-testing/request");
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

TEST_F(ABTestsTest, EveryFailedOrEmptyAnswerMeansNoPart) {
    const std::tuple<Fault, const char*> cases[] = {
        {Fault::ServerError, "500"},
        {Fault::NotJson, "markup"},
        {Fault::Empty, "empty"},
        {Fault::CutShort, "cut short"},
    };
    for (const auto& [fault, name] : cases) {
        server.SetFault("/apps/ab-testing/request", fault);
        EXPECT_EQ(Launch().size(), 1u) << name;
        EXPECT_EQ(Status(), ABTestStatus::Fail) << name;
        EXPECT_TRUE(Launch().empty()) << name;
        stage.reset();
        std::filesystem::remove_all(folder);
    }
    server.SetReply("/apps/ab-testing/request", "[]");
    Launch();
    EXPECT_EQ(Status(), ABTestStatus::Fail);
    stage.reset();
    std::filesystem::remove_all(folder);

    // Assignments that name no experiment of ours are dropped; the device still counts as taking part.
    server.Reset();
    server.SetFault("/apps/ab-testing/request", Fault::WrongTypes);
    Launch();
    EXPECT_EQ(Status(), ABTestStatus::Launched);
    EXPECT_EQ(AppPrefs::GetString(AppSection::ABTest, AppStorageKey::Data, "none"), "none");
}

TEST_F(ABTestsTest, AnEarlierInstallationTakesNoPart) {
    EXPECT_TRUE(Launch([] { Prefs::Get().SetString("shelf-hash", "x"); }).empty());
    EXPECT_EQ(Status(), ABTestStatus::Fail);
}

TEST_F(ABTestsTest, AnEarlierInstallationKeepsAReportedSuccess) {
    EXPECT_TRUE(Launch([] {
                    Prefs::Get().SetString("shelf-hash", "x");
                    StoreStatus(ABTestStatus::Success);
                }).empty());
    EXPECT_EQ(Status(), ABTestStatus::Success);
}

TEST_F(ABTestsTest, ASuccessIsReportedAndAFailedReportIsRepeatedAtTheNextStart) {
    Launch();
    auto& poster = stage->Get<ABTestResultPoster>("Success");
    server.SetFault("/apps/ab-testing/success", Fault::ServerError);
    poster.PostABTestSuccess(AppStorageKey::Data);
    const std::vector<maker::Exchange> failed = Settle();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(json::parse(failed[0].body),
              json::parse(R"({"experiment_key":"first-hint-delay","variant_key":"short","environment":"production"})"));
    EXPECT_EQ(Status(), ABTestStatus::SuccessFail);

    server.SetFault("/apps/ab-testing/success", Fault::None);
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
    EXPECT_FALSE(Prefs::Get().Has(AppPrefs::GetKey(AppSection::ABTest, AppStorageKey::MainABTestStatus)));
}
