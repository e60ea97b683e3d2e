/*
 * Runs the catalogue component against a local HTTP server and a temporary data folder, and checks
 * which requests it makes, what it leaves on disk and what it then offers the app. Most tests call
 * Start, run frames until the catalogue is ready, then compare requests, cache tree and stored
 * hash. A further Start on the same folder plays the app's next launch, so files and preferences
 * carry over. The server keeps requests until they are taken, so a check of the paths covers what
 * arrived since the last take. App time is virtual, while the server answers in real time.
 */
#include "parents/MoreApps/ShelfData.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>

#include "core/Components/LinkOpener.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/locale/Localization.h"
#include "engine/net/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "maker-server/MakerServer.h"
#include "support/Stage.h"

using namespace engine;
using maker::Fault;
using maker::MakerServer;
using Orvel::MoreApps::ShelfData;
using Orvel::MoreApps::ShelfEntry;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace fs = std::filesystem;

namespace {

constexpr const char* kScene = "[{name: '[Shelf Data Controller]', ShelfData: {}}]";
constexpr const char* kMetadata = "/shelf/v3/android/metadata.en.json";
constexpr const char* kContent = "/shelf/v3/content/apps.en.json";
// The order matters: the tests expect pictures to be requested and entries to be listed in it. The
// last bundle is the running app itself, whose store page the link opener test expects.
const std::vector<std::string> kApps = {"org.example.farm", "org.example.numbers", "org.example.band",
                                        "org.example.space", "org.example.orvel"};

/// Every request of a first start: metadata, content, badge, then each app's banner and icon.
std::vector<std::string> FirstStartPaths() {
    // Gives 3 + 2 * 5 = 13 paths, with the banner before the icon for each app.
    std::vector<std::string> paths = {kMetadata, kContent, "/art/shelf/badge.png"};
    for (const std::string& app : kApps) {
        paths.push_back("/art/shelf/" + app + "-banner.png");
        paths.push_back("/art/shelf/" + app + "-icon.png");
    }
    return paths;
}

// `${base}` stays literal text here, since neither C++ nor this function expands it. Only the hash
// varies, so a reply with a new one still names the same content and pictures.
std::string Metadata(const std::string& md5) {
    return R"({"md5": ")" + md5 + R"(", "root": "${base}/art/shelf", "data": "${base}/shelf/v3/content/apps.en.json"})";
}

/// Every file under `folder`, by its path inside it, with its bytes.
std::map<std::string, std::string> Tree(const std::string& folder) {
    std::map<std::string, std::string> tree;
    // A folder that was never made counts as empty; the iterator below would throw on it.
    if (!fs::exists(folder)) return tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // A download still under way writes to a hidden draft, which takes a file's place only when whole.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".draft-")) continue;
        // Relative keys let the trees of two starts be compared whole. A file that cannot be read
        // shows up with no bytes instead of dropping out of the map.
        tree[fs::relative(entry.path(), folder).string()] = files::Read(entry.path().string()).value_or("");
    }
    return tree;
}

// Lists names without descending into subfolders. The folder must exist, or the iterator throws.
std::set<std::string> TopLevel(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class ShelfDataTest : public testing::Test {
protected:
    ShelfDataTest() {
        // mkdtemp replaces the six X characters inside `folder` itself, so from here on the string
        // holds the real, unique path.
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    }
    ~ShelfDataTest() override {
        // The app must be gone before its folder is deleted, or it could still be writing there.
        stage.reset();
        fs::remove_all(folder);
    }

    /// Starts the app again on the same data folder, its shelf server at `address` (the stand-in by default).
    void Start(const std::string& language = "en-US", std::string address = "") {
        // The old stage is destroyed first; assigning the new one alone would build it while the
        // old one was still alive.
        stage.reset();
        EngineOptions options;
        options.dataFolder = folder;
        options.scriptedLanguage = language;
        // The address is read on every start, because the fault test replaces the server and the
        // new one may listen elsewhere. An empty address means the local server, so this method
        // cannot start the app without one.
        options.config.servers.shelf = address.empty() ? server().Url() : address;
        stage = std::make_unique<Stage>(kScene, options);
        // The app's language, which the shell sets from the device's before the catalogue first runs.
        Localization::Get().SetLanguageCode(language.substr(0, language.find('-')));
    }
    /// Virtual seconds of frames, letting real time pass while a request is in flight.
    void Run(float seconds) {
        // A frame stands for 1/60 of a virtual second. Frames alone would pass far faster than a
        // real reply can arrive, so each one waits 2 ms while a request is open: a busy virtual
        // second takes at least 120 ms.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            stage->Frames(1);
            if (Http::Get().busy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    /// Runs until the catalogue is ready, for at most `seconds`.
    bool RunUntilReady(float seconds = 10) {
        // Advances a frame at a time so that it stops soon after the flag turns true; the default
        // of 10 seconds allows 600 frames.
        for (int frame = 0; frame < seconds * 60 && !*ShelfData::isAllShelfItemsDownloaded; ++frame) Run(1.0f / 60);
        // Twelve more frames let work that follows readiness finish. The flag is read again
        // afterwards, so the result describes the state after them.
        Run(0.2f);
        return *ShelfData::isAllShelfItemsDownloaded;
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        // Taking the requests also removes them from the server, so a bare call to this method
        // serves to discard those of an earlier start.
        for (const maker::Exchange& exchange : server().TakeRequests()) {
            EXPECT_EQ(exchange.method, "GET");
            paths.push_back(exchange.path);
        }
        return paths;
    }
    std::string Served(const std::string& path) {
        httplib::Client client(server().Url());
        const httplib::Result result = client.Get(path);
        // Drops the request just made, so that it is not mistaken for one of the app's. Requests
        // of the app not yet taken go with it, so call Paths before this method.
        server().TakeRequests();
        return result ? result->body : "";
    }
    std::string ShelfFolder() const { return DataFolder::Get().Root() + "/shelf"; }

    MakerServer& server() { return *maker; }

    // Declared before `stage`, so it is destroyed after it and the app never outlives its server.
    // Being optional, it can be torn down and built again within a test.
    std::optional<MakerServer> maker{std::in_place, MakerServer::DefaultSite()};
    std::string folder = testing::TempDir() + "orvel-shelf-XXXXXX";
    std::unique_ptr<Stage> stage;
};

std::vector<std::string> Bundles(const std::vector<ShelfEntry>& entries) {
    std::vector<std::string> bundles;
    for (const ShelfEntry& entry : entries) bundles.push_back(entry->bundleId);
    return bundles;
}

}  // namespace

TEST_F(ShelfDataTest, FirstStartFetchesEachFileOnceAndCachesItAsServed) {
    Start();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_THAT(Paths(), ElementsAreArray(FirstStartPaths()));

    // The cache holds 12 files for 13 requests: the metadata is fetched but not stored as a file,
    // and only its hash is kept, in the preferences.
    std::map<std::string, std::string> expected = {{"apps.en.json", Served(kContent)},
                                                   {"badge.png", Served("/art/shelf/badge.png")}};
    for (const std::string& app : kApps) {
        for (const std::string& kind : {"-icon.png", "-banner.png"}) {
            expected[app + kind] = Served("/art/shelf/" + app + kind);
        }
    }
    EXPECT_EQ(Tree(ShelfFolder()), expected);
    EXPECT_EQ(Prefs::Get().GetString("shelf-hash"), "sample-en-1");
    EXPECT_THAT(Bundles(*ShelfData::apps), ElementsAreArray(kApps));
    EXPECT_THAT(Bundles(*ShelfData::cloneApps), ElementsAreArray(kApps));
    EXPECT_TRUE(*ShelfData::canShowShelf);
    ASSERT_TRUE(*ShelfData::badgeSprite);
    EXPECT_EQ(ShelfData::GetBundleIdInfo("org.example.band")->title, "Orvel's Band");
    EXPECT_EQ(ShelfData::GetBundleIdInfo("org.example.none"), nullptr);
    EXPECT_TRUE(ShelfData::HasShelfHash());
}

TEST_F(ShelfDataTest, ASecondStartAsksOnlyTheMetadataAndTheBadgeUntilTheContentChanges) {
    Start();
    ASSERT_TRUE(RunUntilReady());
    const auto cached = Tree(ShelfFolder());
    // Discards the 13 requests of the first start, so that the next check sees the second start
    // alone.
    Paths();

    Start();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_THAT(Paths(), ElementsAre(kMetadata, "/art/shelf/badge.png"));
    EXPECT_EQ(Tree(ShelfFolder()), cached);

    // A new "md5" fetches the content once, and the start after that reads it from the cache again.
    server().SetReply(kMetadata, Metadata("sample-en-2"));
    Start();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_THAT(Paths(), ElementsAre(kMetadata, kContent, "/art/shelf/badge.png"));
    EXPECT_EQ(Prefs::Get().GetString("shelf-hash"), "sample-en-2");
    Start();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_THAT(Paths(), ElementsAre(kMetadata, "/art/shelf/badge.png"));

    // A missing picture is fetched again with its pair; a missing content file, alone.
    fs::remove(ShelfFolder() + "/org.example.band-icon.png");
    // The stored hash still matches the metadata at this point, so it is the absence of the file
    // that brings the content request back.
    fs::remove(ShelfFolder() + "/apps.en.json");
    Start();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_THAT(Paths(), ElementsAre(kMetadata, kContent, "/art/shelf/badge.png",
                                     "/art/shelf/org.example.band-banner.png", "/art/shelf/org.example.band-icon.png"));
    EXPECT_EQ(Tree(ShelfFolder()), cached);
}

TEST_F(ShelfDataTest, NamesTheMetadataAfterThePlatformAndTheLanguage) {
    Start();
    ShelfData& shelf = stage->Get<ShelfData>("[Shelf Data Controller]");
    const std::string base = server().Url() + "/shelf/v3/android/metadata.";
    // Covers the codes that do not map to themselves. Chinese without a region becomes
    // Traditional, `he` takes the older code `iw`, and a region is dropped for `fr-CA` but kept
    // for `pt-BR`.
    for (const auto& [code, language] : std::vector<std::pair<std::string, std::string>>{{"zh-CN", "zh-Hans"},
                                                                                         {"zh-TW", "zh-Hant"},
                                                                                         {"zh", "zh-Hant"},
                                                                                         {"he", "iw"},
                                                                                         {"iw", "iw"},
                                                                                         {"tl", "fil"},
                                                                                         {"fr-CA", "fr"},
                                                                                         {"de", "de"},
                                                                                         {"pt-BR", "pt-BR"}}) {
        EXPECT_EQ(shelf.GetShelfUrl(code), base + language + ".json") << code;
    }
    // An empty code falls back to English.
    EXPECT_EQ(shelf.GetShelfUrl(""), base + "en.json");

    for (const auto& [platform, store, name] : std::vector<std::tuple<Platform, Store, std::string>>{
             {Platform::Android, Store::Amazon, "amazon"}, {Platform::Ios, Store::Other, "ios"}}) {
        // These options name no shelf server, so the expected URL starts at the path. The Amazon
        // case runs on Android, which shows that the store takes precedence over the platform in
        // the name.
        stage.reset();
        EngineOptions options;
        options.config.platform = platform;
        options.config.store = store;
        stage = std::make_unique<Stage>("[]", options);
        EXPECT_EQ(ShelfData().GetShelfUrl("de"), "/shelf/v3/" + name + "/metadata.de.json");
    }
}

TEST_F(ShelfDataTest, ALanguageTheServerLacksFallsBackToEnglishAndAMissingEnglishIsAskedEveryTwoSeconds) {
    Start("de-DE");
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(Paths().at(0), "/shelf/v3/android/metadata.de.json");
    EXPECT_EQ(ShelfData::GetBundleIdInfo("org.example.farm")->title, "Orvels Bauernhof");

    // Without this, the French start would find the German catalogue in the cache.
    fs::remove_all(ShelfFolder());
    Start("fr-FR");
    ASSERT_TRUE(RunUntilReady());
    const std::vector<std::string> paths = Paths();
    // Stops the test here if too few requests came, since `paths.begin() + 2` below would run past
    // the end.
    ASSERT_GE(paths.size(), 2u);
    EXPECT_THAT(std::vector(paths.begin(), paths.begin() + 2),
                ElementsAre("/shelf/v3/android/metadata.fr.json", kMetadata));

    // The fault is set on the folder, so it covers the French and the English metadata alike.
    server().SetFault("/shelf/v3/android/", Fault::NotFound);
    Start("fr-FR");
    // Each request with the virtual time at which it arrived.
    std::vector<std::pair<std::string, double>> seen;
    // Gives up after 1200 frames, or 20 virtual seconds. Four requests give three pauses: one
    // before English is first asked for and two between its repeats.
    for (int frame = 0; frame < 20 * 60 && seen.size() < 4; ++frame) {
        Run(1.0f / 60);
        // The requests are taken after every frame, so the recorded time is that of the frame in
        // which each was noticed.
        for (const std::string& path : Paths()) seen.emplace_back(path, Clock::Get().gameTime());
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, "/shelf/v3/android/metadata.fr.json");
    for (size_t index = 1; index < seen.size(); ++index) {
        EXPECT_EQ(seen[index].first, kMetadata);
        const double pause = seen[index].second - seen[index - 1].second;
        if (index == 1) {
            EXPECT_LT(pause, 1.5) << "English is asked at once";
        } else {
            EXPECT_GE(pause, 2.0) << "and then every two seconds";
        }
    }
}

TEST_F(ShelfDataTest, WithoutAShelfServerNothingIsAskedOrWritten) {
    // Builds the stage directly, because Start would put the local server's URL in place of an
    // empty address.
    stage = std::make_unique<Stage>(kScene, EngineOptions{.dataFolder = folder});
    Run(3);
    EXPECT_FALSE(Http::Get().busy());
    EXPECT_THAT(Paths(), testing::IsEmpty());
    EXPECT_FALSE(fs::exists(ShelfFolder()));
    EXPECT_FALSE(ShelfData::HasShelfHash());
}

TEST_F(ShelfDataTest, GivesTheLinkOpenerThisAppsStorePageFromTheCatalogue) {
    using OVToolkitUtilities::OVToolkitUtilities::AppUtils::Components::LinkOpener;
    Start();
    ShelfData& shelf = stage->Get<ShelfData>("[Shelf Data Controller]");
    EXPECT_EQ(shelf.GetCurrentAppStoreUrl(), "");  // nothing loaded yet in this run
    ASSERT_TRUE(RunUntilReady());
    const std::string own = "https://play.example.org/store/apps/details?id=org.example.orvel";
    EXPECT_EQ(shelf.GetCurrentAppStoreUrl(), own);

    stage->Open("[{name: Links, LinkOpener: {}}]");
    stage->Frames(2);
    // Leaves only URLs opened by the click below. The later check relies on this too: the list
    // must still hold that single URL after the second click.
    ScriptedDevice::Get().openedUrls.clear();
    stage->Get<LinkOpener>("Links").OnButtonClick("rate_us");
    stage->Frames(2);
    EXPECT_THAT(ScriptedDevice::Get().openedUrls, ElementsAre(own));

    // Without a catalogue object, the link opener finds nothing.
    stage->Find("[Shelf Data Controller]").Destroy();
    stage->Frames(80);
    stage->Get<LinkOpener>("Links").OnButtonClick("rate_us");
    stage->Frames(2);
    EXPECT_THAT(ScriptedDevice::Get().openedUrls, ElementsAre(own));
}

TEST_F(ShelfDataTest, APictureThatArrivesButIsNoneIsAskedOnceARunAndHoldsUpNoOther) {
    const std::string broken = "/art/shelf/org.example.numbers-icon.png";
    server().SetReply(broken, "<html><body>Sign in to continue</body></html>", "text/html");
    Start();
    // Runs for a fixed time because readiness is not expected: one picture stays missing, so the
    // flag remains false.
    Run(8);
    EXPECT_THAT(Paths(), ElementsAreArray(FirstStartPaths())) << "each once, the pictures after it too";
    auto tree = Tree(ShelfFolder());
    EXPECT_FALSE(tree.contains("org.example.numbers-icon.png")) << "not cached";
    EXPECT_TRUE(tree.contains("org.example.numbers-banner.png"));
    EXPECT_TRUE(tree.contains("org.example.orvel-icon.png"));
    EXPECT_FALSE(*ShelfData::isAllShelfItemsDownloaded);
    ASSERT_TRUE(*ShelfData::badgeSprite);

    // The next start asks for it again, with its pair.
    server().Reset();
    Start();
    ASSERT_TRUE(RunUntilReady());
    // The banner was cached in the first run, yet it is asked for again: a missing picture brings
    // back both of its app's pictures, banner first.
    EXPECT_THAT(Paths(),
                ElementsAre(kMetadata, "/art/shelf/badge.png", "/art/shelf/org.example.numbers-banner.png", broken));
    EXPECT_EQ(Tree(ShelfFolder())["org.example.numbers-icon.png"], Served(broken));
}

struct ServerFault {
    std::string name;
    std::string path;  // "" for a server that refuses every connection
    Fault fault;
    bool readyMeanwhile;  // the cached catalogue serves the run while the fault lasts
    bool retries;         // the run goes on asking and recovers by itself once the server is well
};

TEST_F(ShelfDataTest, ServerFaultsLeaveTheCacheWholeAndTheAppWellAndEndWhenTheServerIs) {
    // These are path prefixes, so a single fault covers every file beneath. The one for pictures
    // takes in the badge as well, which is requested on each start even when all the rest is
    // cached.
    const std::string metadata = "/shelf/v3/android/", content = "/shelf/v3/content/", pictures = "/art/shelf/";
    const std::vector<ServerFault> cases = {
        {"refused", "", Fault::None, false, true},
        {"metadata hang", metadata, Fault::Hang, false, true},
        {"metadata cut-short", metadata, Fault::CutShort, false, true},
        {"metadata 404", metadata, Fault::NotFound, false, true},
        {"metadata 500", metadata, Fault::ServerError, false, false},
        {"metadata empty", metadata, Fault::Empty, false, true},
        {"metadata not JSON", metadata, Fault::NotJson, false, false},
        {"metadata wrong types", metadata, Fault::WrongTypes, false, false},
        {"metadata endless", metadata, Fault::Endless, false, true},
        {"metadata hostile", metadata, Fault::Hostile, false, false},
        {"content hang", content, Fault::Hang, false, true},
        {"content cut-short", content, Fault::CutShort, false, true},
        {"content 404", content, Fault::NotFound, true, false},
        {"content 500", content, Fault::ServerError, true, false},
        {"content empty", content, Fault::Empty, true, false},
        {"content not JSON", content, Fault::NotJson, true, false},
        {"content wrong types", content, Fault::WrongTypes, true, false},
        {"content endless", content, Fault::Endless, true, false},
        {"content hostile", content, Fault::Hostile, true, false},
        {"pictures hang", pictures, Fault::Hang, false, true},
        {"pictures cut-short", pictures, Fault::CutShort, false, true},
        {"pictures 404", pictures, Fault::NotFound, false, true},
        {"pictures 500", pictures, Fault::ServerError, false, true},
        // A whole reply that is no picture, or too large, is left for the run; the cached badge serves meanwhile.
        {"pictures empty", pictures, Fault::Empty, true, false},
        {"pictures not a picture", pictures, Fault::NotJson, true, false},
        {"pictures endless", pictures, Fault::Endless, true, false},
    };
    for (const ServerFault& fault : cases) {
        SCOPED_TRACE(fault.name);
        // Each case starts from an empty folder and the default replies, and a good run fills the
        // cache that the faulty run is measured against.
        fs::remove_all(folder);
        fs::create_directories(folder);
        server().Reset();
        Start();
        ASSERT_TRUE(RunUntilReady());
        const auto cached = Tree(ShelfFolder());
        const auto topLevel = TopLevel(DataFolder::Get().Root());

        // A changed "md5", so that the content is asked for too.
        server().SetReply(kMetadata, Metadata("sample-en-2"));
        if (!fault.path.empty()) server().SetFault(fault.path, fault.fault);
        Start("en-US", fault.path.empty() ? "http://127.0.0.1:9" : "");
        // A hanging request needs much longer to play out: 35 virtual seconds are 2100 frames, at
        // least 4.2 real seconds while it stays open.
        Run(fault.fault == Fault::Hang ? 35 : 6);
        EXPECT_EQ(*ShelfData::isAllShelfItemsDownloaded, fault.readyMeanwhile);
        // The tree can be compared whole although the hash changed, because the content served
        // under both hashes has the same bytes.
        EXPECT_EQ(Tree(ShelfFolder()), cached);
        EXPECT_EQ(TopLevel(DataFolder::Get().Root()), topLevel) << "nothing beside the cache folder";
        // Looks at the whole of /tmp, so an entry with this prefix left there by anything else
        // would also fail the case.
        EXPECT_THAT(TopLevel("/tmp"), testing::Not(testing::Contains(testing::StartsWith("escaped-"))));
        // Either hash is accepted, since the faults strike at different stages: with the metadata
        // unusable the new hash is never learned. The clean start below must end on the new one.
        EXPECT_THAT(Prefs::Get().GetString("shelf-hash"), testing::AnyOf("sample-en-1", "sample-en-2"));

        server().SetFault(fault.path, Fault::None);
        // The refused case is left out: its run was given another address, so mending the local
        // server cannot help it before the next Start.
        if (fault.retries && !fault.path.empty()) {
            EXPECT_TRUE(RunUntilReady(40));
        }
        // A fresh launch must recover in every case, including those in which the faulty run had
        // stopped asking.
        Start();
        EXPECT_TRUE(RunUntilReady());
        EXPECT_EQ(Tree(ShelfFolder()), cached);
        EXPECT_EQ(Prefs::Get().GetString("shelf-hash"), "sample-en-2");
        EXPECT_EQ(ShelfData::apps->size(), kApps.size());
        if (fault.fault == Fault::Hang) {
            // A new server, so that the requests left hanging hold none of its threads for the next cases.
            stage.reset();
            // The stage goes first so that no client is left using the server being torn down. The
            // next Start picks up the new server's URL.
            maker.reset();
            maker.emplace(MakerServer::DefaultSite());
        }
    }
}
