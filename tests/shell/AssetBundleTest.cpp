/*
 * Tests how bundles are checked, downloaded, cached and cleared, with a MakerServer answering the
 * requests. The fixture keeps one server and one data folder while Launch replaces the Stage, so a
 * second Launch acts as a restart of the app with its cache in place. Download starts a request
 * and runs frames until a callback sets the outcome. Paths empties the server's list of requests,
 * so each expectation on it covers only what was asked since the last call, and a bare call
 * discards what came before.
 */
#include "shell/AssetBundle/AssetBundleManager.h"

#include <gmock/gmock.h>
#include <zip.h>

#include <filesystem>

#include "engine/base/Assets.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "maker-server/MakerServer.h"
#include "support/Stage.h"

using namespace engine;
using CoreUtils::AssetBundleManager;
using maker::Fault;
using maker::MakerServer;
namespace fs = std::filesystem;

namespace {

// Follows the server's address directly, and file names follow it, so both slashes are needed.
constexpr const char* kBuildFolder = "/org.example.orvel/android/10000/";

/// A zip made of the given entries; a name ending in "@" is stored as a link.
std::string MakeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    // Truncating lets the same path be used again without entries of the previous archive staying
    // in it.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : entries) {
        const bool link = name.ends_with('@');
        const std::string entry = link ? name.substr(0, name.size() - 1) : name;
        // libzip does not copy the data and reads it only at zip_close, so the entries must live
        // until then.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE);
        // The upper 16 bits hold the Unix mode, here that of a symbolic link; the entry's data is
        // the link's target.
        if (link) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, 0120777u << 16);
    }
    zip_close(archive);
    return path;
}

class AssetBundleTest : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }

    /// A start of the app on a data folder that outlives it, with the content server set.
    void Launch(bool withServer = true) {
        // The old stage must go first: the assignment below would otherwise build the new one
        // while the old still stood, and both would share what the engine reaches through Get().
        stage.reset();
        EngineOptions options;
        options.dataFolder = folder;
        if (withServer) options.config.servers.content = server.Url();
        stage = std::make_unique<Stage>("[{name: Bundles, AssetBundleManager: {}}]", options);
        Settle();
    }
    // The sleep gives requests real time to be answered, which frames alone would not; 60 frames
    // take at least 60 milliseconds.
    void Settle(int frames = 60) {
        for (int frame = 0; frame < frames; ++frame) {
            stage->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /// Asks for a bundle and waits for the answer: "loaded", "cached" or "failed".
    std::string Download(const std::string& name) {
        // An empty outcome means no answer yet, and the loop below waits on that.
        outcome.clear();
        progress.clear();
        stage->Find("Bundles").components().front()->Start(AssetBundleManager::DownloadBundle(
            name, [this](float share) { progress.push_back(share); },
            [this](const Bundle&, bool cached) { outcome = cached ? "cached" : "loaded"; },
            [this] { outcome = "failed"; }));
        // After 3000 frames without an answer the empty string is returned, which matches none of
        // the three words, so the test fails instead of hanging.
        for (int frame = 0; frame < 3000 && outcome.empty(); ++frame) Settle(1);
        return outcome;
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const maker::Exchange& exchange : server.TakeRequests()) paths.push_back(exchange.path);
        return paths;
    }

    MakerServer server{MakerServer::DefaultSite()};
    // The process id keeps test processes that run side by side out of each other's folders.
    std::string folder = testing::TempDir() + "bundles-" + std::to_string(getpid());
    // Declared after the server and so destroyed before it: the app never outlives the server it
    // talks to.
    std::unique_ptr<Stage> stage;
    std::string outcome;
    std::vector<float> progress;
};

}  // namespace

TEST(Bundle, OnlyAWholeHarmlessBundleIsAccepted) {
    const std::string dir = testing::TempDir();
    const std::string manifest = R"({"name": "x", "scenes": ["scenes/A.yaml"]})";
    EXPECT_TRUE(
        CheckBundle(MakeZip(dir + "good.zip", {{"manifest.json", manifest}, {"scenes/A.yaml", "[]"}})).manifest);
    // Each case has the entries, the limits, where {} leaves the defaults, and a part of the
    // expected error. The last two go just past a limit: 5000 bytes in one entry against 4096, and
    // three entries, the manifest among them, against two.
    const std::tuple<std::vector<std::pair<std::string, std::string>>, BundleLimits, const char*> cases[] = {
        {{{"manifest.json", manifest}, {"../outside.txt", "x"}}, {}, "leads out"},
        {{{"manifest.json", manifest}, {"/etc/outside", "x"}}, {}, "leads out"},
        {{{"manifest.json", manifest}, {"scenes/link@", "/etc/passwd"}}, {}, "is a link"},
        {{{"scenes/A.yaml", "[]"}}, {}, "no manifest"},
        {{{"manifest.json", "[1, 2]"}}, {}, "not a name"},
        {{{"manifest.json", R"({"name": "x", "scenes": ["../A.yaml"]})"}}, {}, "outside it"},
        {{{"manifest.json", manifest}, {"big", std::string(5000, 'x')}}, {.maxBytes = 4096}, "more than"},
        {{{"manifest.json", manifest}, {"a", ""}, {"b", ""}}, {.maxEntries = 2}, "too many"},
    };
    for (const auto& [entries, limits, reason] : cases) {
        const BundleCheck check = CheckBundle(MakeZip(dir + "bad.zip", entries), limits);
        EXPECT_FALSE(check.manifest) << reason;
        EXPECT_THAT(check.error, testing::HasSubstr(reason));
    }
    // Only the refusal matters here, not its wording.
    files::Write(dir + "text.zip", "not a zip at all");
    EXPECT_FALSE(CheckBundle(dir + "text.zip").manifest);
}

TEST_F(AssetBundleTest, DownloadsOnceAndMountsTheScenesOverTheAppsOwn) {
    Launch();
    // A start asks for the checksums alone; a bundle is fetched when it is asked for.
    EXPECT_THAT(Paths(), testing::ElementsAre(std::string(kBuildFolder) + "checksum.json"));
    EXPECT_TRUE(files::Exists(AssetBundleManager::ChecksumPath()));

    EXPECT_EQ(Download("orvel"), "loaded");
    EXPECT_THAT(Paths(), testing::ElementsAre(std::string(kBuildFolder) + "orvel.bundle"));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_THAT(AssetBundleManager::activeAssetBundle()->SceneNames(), testing::ElementsAre("Garden"));
    EXPECT_FALSE(Assets::Get().Find("scenes/Garden.yaml").empty());
    // Asked with a capital although it was downloaded without one: case makes no difference to the
    // cache.
    EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("Orvel"));
    // The one in use comes at once.
    EXPECT_EQ(Download("orvel"), "cached");
    EXPECT_TRUE(Paths().empty());

    // The next start takes it from the cache, without progress and without the network.
    Launch();
    // Discards the request made by this start, so that the check below sees only what the download
    // asks for.
    Paths();
    ScriptedDevice::Get().reachability = Reachability::None;
    EXPECT_EQ(Download("orvel"), "cached");
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(Paths().empty());
    // One that is not cached fails at once offline.
    EXPECT_EQ(Download("other"), "failed");
    // Even a download that fails releases the bundle that was mounted, so its scene is no longer
    // found.
    EXPECT_TRUE(Assets::Get().Find("scenes/Garden.yaml").empty()) << "the last bundle was let go";
}

TEST_F(AssetBundleTest, AChangedChecksumClearsOnlyThatBundleAndABadListChangesNothing) {
    Launch();
    EXPECT_EQ(Download("orvel"), "loaded");
    const std::string checksums = std::string(kBuildFolder) + "checksum.json";
    // Text that is not JSON, a list whose name is a number, and an object where a list belongs:
    // after a start with each, the cached bundle must still be there.
    for (const char* bad : {"not json", R"([{"name": 1}])", R"({"name": "orvel.bundle"})"}) {
        server.SetReply(checksums, bad);
        Launch();
        EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("orvel")) << bad;
    }
    server.SetReply(checksums, R"([{"name": "orvel.bundle", "crc": "changed"}, {"name": "plain", "crc": "1"}])");
    Launch();
    EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("orvel"));
    // The new list is kept exactly as it was sent, including the entry that has no bundle in the
    // cache.
    EXPECT_EQ(*files::Read(AssetBundleManager::ChecksumPath()),
              R"([{"name": "orvel.bundle", "crc": "changed"}, {"name": "plain", "crc": "1"}])");
    Paths();
    // "loaded" rather than "cached" shows that the bundle really was cleared and fetched again.
    EXPECT_EQ(Download("orvel"), "loaded");

    // Names that lead out of the cache clear nothing.
    server.Reset();
    server.SetFault(checksums, Fault::Hostile);
    Launch();
    EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("orvel"));
}

TEST_F(AssetBundleTest, AFaultyServerLeavesNothingBehindAndTheNextTryWorks) {
    const std::string bundle = std::string(kBuildFolder) + "orvel.bundle";
    for (const Fault fault :
         {Fault::NotFound, Fault::ServerError, Fault::CutShort, Fault::NotJson, Fault::Empty, Fault::Endless}) {
        server.SetFault(bundle, fault);
        // A new start for each fault, on the same folder, so anything a failed try had left in the
        // cache would show up in the next one.
        Launch();
        EXPECT_EQ(Download("orvel"), "failed") << static_cast<int>(fault);
        EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("orvel"));
    }
    server.Reset();
    // The app is still the one that met the last fault, so a failure must not block a later try in
    // the same run.
    EXPECT_EQ(Download("orvel"), "loaded");
    EXPECT_EQ(Download("../../escape"), "failed");
    // No server, no request.
    Paths();
    // Without a server address not even the checksums are asked for, and a download still answers
    // with a failure.
    Launch(false);
    EXPECT_TRUE(Paths().empty());
    EXPECT_EQ(Download("elsewhere"), "failed");
}

TEST_F(AssetBundleTest, ClearingTheCacheKeepsTheSettingsAndFollowsNoLink) {
    Launch();
    EXPECT_EQ(Download("orvel"), "loaded");
    Prefs::Get().SetInt("kept", 1);
    stage->Frames(1);
    const std::string outside = testing::TempDir() + "outside-" + std::to_string(getpid());
    fs::create_directories(outside);
    files::Write(outside + "/precious.txt", "x");
    // If clearing went through this link, it would delete precious.txt, which lies outside the
    // data folder.
    fs::create_directory_symlink(outside, DataFolder::Get().Path("link"));
    // An ordinary folder beside the link, which must go.
    files::Write(DataFolder::Get().Path("shelf/badge.png"), "x");
    CoreUtils::ClearCache clear;
    clear.OnButtonClicked();
    EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("orvel"));
    EXPECT_FALSE(fs::exists(DataFolder::Get().Path("shelf")));
    EXPECT_FALSE(fs::exists(AssetBundleManager::ChecksumPath()));
    EXPECT_TRUE(files::Exists(outside + "/precious.txt"));
    EXPECT_EQ(Prefs::Get().GetInt("kept"), 1);
    // It lies outside the fixture's folder, so TearDown would leave it.
    fs::remove_all(outside);
}

TEST_F(AssetBundleTest, TheOlderVariantBuildsItsOwnAddressAndChecksAndKeepsASecondSlot) {
    using CoreUtils::AssetBundleController;
    // Does what Launch does, but with the component named by the caller, on the same data folder.
    const auto start = [&](const char* component) {
        stage.reset();
        EngineOptions options;
        options.dataFolder = folder;
        options.config.servers.content = server.Url();
        stage = std::make_unique<Stage>(std::string("[{name: Bundles, ") + component + ": {}}]", options);
        Settle();
    };
    const auto download = [&](const std::string& name, bool loadStart) {
        outcome.clear();
        stage->Find("Bundles").components().front()->Start(AssetBundleController::DownloadBundle(
            name, [](float) {}, [this](const Bundle&, bool cached) { outcome = cached ? "cached" : "loaded"; },
            [this] { outcome = "failed"; }, loadStart));
        for (int frame = 0; frame < 3000 && outcome.empty(); ++frame) Settle(1);
        return outcome;
    };

    // Its own first run builds its own address from the base and fetches the checksums; the manager's stays unmade.
    start("AssetBundleController");
    EXPECT_EQ(AssetBundleController::url(), server.Url() + kBuildFolder);
    // The two classes keep separate addresses, though the checksum file and the cached bundles are
    // common to both, as the checks below rely on.
    EXPECT_TRUE(AssetBundleManager::url().empty());
    EXPECT_THAT(Paths(), testing::ElementsAre(std::string(kBuildFolder) + "checksum.json"));
    EXPECT_TRUE(files::Exists(AssetBundleManager::ChecksumPath()));

    // A load that does not start goes to the second slot and is reused from there.
    EXPECT_EQ(download("orvel", false), "loaded");
    EXPECT_THAT(Paths(), testing::ElementsAre(std::string(kBuildFolder) + "orvel.bundle"));
    EXPECT_FALSE(AssetBundleController::activeAssetBundle());
    ASSERT_TRUE(AssetBundleController::assetBundleTemp());
    EXPECT_EQ(download("orvel", false), "cached");
    // The bundle fetched for the second slot also serves a load that does start, without another
    // request.
    EXPECT_EQ(download("orvel", true), "cached");
    EXPECT_TRUE(Paths().empty());

    // A changed checksum clears its bundle whatever the name says; the manager only clears names with "bundle".
    const std::string checksums = std::string(kBuildFolder) + "checksum.json";
    const auto list = [](int crc) { return R"([{"name": "orvel.packed", "crc": ")" + std::to_string(crc) + R"("}])"; };
    int crc = 0;
    // The manager must come first, since the controller's round clears the bundle and nothing
    // fetches it again. The manager sees checksums 0 and then 1 and keeps the bundle both times.
    // The controller starts with 1 again, finds no change and keeps it, then sees 2 and clears it.
    for (const char* component : {"AssetBundleManager", "AssetBundleController"}) {
        SCOPED_TRACE(component);
        server.SetReply(checksums, list(crc));
        start(component);
        ASSERT_TRUE(AssetBundleManager::IsBundleDownloaded("orvel"));
        server.SetReply(checksums, list(++crc));
        start(component);
        // Expects true in the manager's round and false in the controller's.
        EXPECT_EQ(AssetBundleController::IsBundleDownloaded("orvel"), component == std::string("AssetBundleManager"));
    }
}
