/*
 * Checks how the parents' area fetches its texts and pictures from a content server, caches them,
 * and falls back on built-in content when something fails. Each Visit starts a new driver on the
 * same temporary folder, so successive visits act like launches that share one cache. A visit asks
 * for the metadata, fetches the data if the md5 differs or the cached file is unusable, and then
 * the pictures it lacks; data and md5 are stored only once the last picture is in. Tests steer
 * this through replies and faults, and judge it by the recorded requests, cache files, preferences
 * and labels. Reading the requests empties their record, so it is done between visits.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/AppUtils/AppPrefs.h"
#include "core/Components/LinkOpenerRichText.h"
#include "drive/Driver.h"
#include "engine/base/BuildInfo.h"
#include "engine/net/Http.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "maker-server/MakerServer.h"
#include "parents/ForParents/ForParentsController.h"
#include "support/ShotPixels.h"

namespace {

namespace fs = std::filesystem;
using namespace OrvelUtils::OVToolkitAppIntegration::ForParents;
using maker::Fault;
using maker::MakerServer;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppPrefs;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppSection;
using OrvelUtils::OVToolkitUtilities::AppUtils::Storage::AppStorageKey;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr const char* kMeta = "/apps-parents-page/for-parents/android/metadata.json";
constexpr const char* kData = "/apps-parents-page/for-parents/content/data.json";
constexpr const char* kPages = "/Canvas/Root/Pages/Scroll/Viewport/List/";
/// The sample's pictures in the order in which a first visit asks for them: the last of the content first.
const std::vector<std::string> kPictures = {"/art/parents/promo/numbers-1.png", "/art/parents/promo/farm-2.png",
                                            "/art/parents/promo/farm-1.png", "/art/parents/promo/farm-icon.png",
                                            "/art/parents/homepage.png"};

// Works on its own copy of the first list, so constants can be passed. The two addresses and the
// five pictures give the seven requests of a first visit, in order.
std::vector<std::string> Plus(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

using shot::Crop;

class ParentalContentTest : public testing::Test {
protected:
    ParentalContentTest() {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    }
    ~ParentalContentTest() override {
        // Ends the engine before its data folder is removed from under it.
        app.reset();
        fs::remove_all(folder);
    }

    /// Opens the parents' area, started afresh on the same data folder, and lets it run until its downloads end.
    void Visit(std::string address = "", double seconds = 3) {
        // The previous driver is gone before the next one is built, so two engines do not run on
        // the folder at once.
        app.reset();
        drive::Options options;
        options.engine.assetFolders = {engine::build::AssetsFolder(), engine::build::TestAssetsFolder()};
        options.engine.dataFolder = folder;
        // Only the test of a refused connection passes an address; otherwise the fixture's own
        // server is used.
        options.engine.config.servers.content = address.empty() ? server.Url() : address;
        options.scene = "ForParents";
        app = std::make_unique<drive::Driver>(options);
        app->Wait(seconds);
    }
    /// The parents' area's requests; the same server also hears start-up ask for this build's bundles.
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        // Takes the requests out of the server's record. Some tests call this method just for
        // that, to leave only the next visit's requests to be judged.
        for (const maker::Exchange& exchange : server.TakeRequests()) {
            if (!exchange.path.starts_with("/org.example.orvel/")) paths.push_back(exchange.path);
        }
        return paths;
    }
    // Works only while the area's scene is loaded, as the result of Find is used without a check.
    ForParentsController& controller() const {
        return engine::World::Get().Find("/Content")->Require<ForParentsController>();
    }
    std::string StoredMd5() const { return AppPrefs::GetString(AppSection::Parental, AppStorageKey::Meta, ""); }
    std::string Label(const std::string& path) const {
        return engine::World::Get().Find(std::string(kPages) + path)->Require<engine::Text>().text;
    }
    // Reads the sample from the disk, not over HTTP, so it leaves no trace in the recorded
    // requests.
    std::string Served(const std::string& path) const {
        return engine::files::Read(MakerServer::DefaultSite() + path).value_or("");
    }
    // A missing file and an empty one both give an empty string. Pictures are stored with a
    // further ending, so the homepage's is named "homepage.png.png".
    std::string Cached(const std::string& name) const {
        return engine::files::Read(engine::DataFolder::Get().Path("parental/" + name)).value_or("");
    }
    // Leaves the ${base} marks in the text for the server to replace by its own address when it
    // answers.
    static std::string Meta(const std::string& md5, const std::string& data = kData) {
        return R"({"md5": ")" + md5 + R"(", "root": "${base}/art/parents", "data": "${base})" + data + R"("})";
    }

    // Declared before the driver, so it is still there to answer while the driver is being
    // destroyed.
    MakerServer server{MakerServer::DefaultSite()};
    std::string folder = testing::TempDir() + "orvel-parental-XXXXXX";
    std::unique_ptr<drive::Driver> app;
};

TEST_F(ParentalContentTest, AFirstVisitFetchesEverythingOnceAndCachesItAfterTheLastPicture) {
    Visit();
    EXPECT_THAT(Paths(), ElementsAreArray(Plus({kMeta, kData}, kPictures)));
    EXPECT_EQ(StoredMd5(), "parents-sample-1");
    // The two sides have different fallbacks, so two files that are both missing do not compare as
    // equal.
    EXPECT_EQ(Cached("data.json"), engine::files::Read(MakerServer::DefaultSite() + kData).value_or("?"));
    // One md5 per picture, in the order of kPictures and each followed by a comma, the last
    // included.
    EXPECT_EQ(AppPrefs::GetString(AppSection::Parental, AppStorageKey::ImagesMd5, ""),
              "7d2b9e4f10c3,0c94d2e1f7a8,5a1e7c30b9f2,b3f1c0a2e4d5,e81f4a6c2b90,");
    EXPECT_FALSE(Cached("homepage.png.png").empty());

    EXPECT_EQ(Label("HomePage/Columns/Left/GamesText/HeadingBox/Heading"), "Orvel's Farm");
    EXPECT_EQ(Label("HomePage/Columns/Left/HintsText/HeadingBox/Heading"), "Counting with Tilly");
    EXPECT_FALSE(engine::World::Get().Find(std::string(kPages) + "HomePage/Columns/Left/HandsText")->activeSelf())
        << "two promotions leave the third pair of blocks hidden";
    EXPECT_TRUE(
        engine::World::Get().Find(std::string(kPages) + "HomePage/Columns/Left/GamesText/IconButton")->activeSelf());
    EXPECT_TRUE(
        engine::World::Get().Find(std::string(kPages) + "HomePage/Columns/Left/HintsText/TextButton")->activeSelf());
    EXPECT_EQ(Label("AboutPage/Story/Text/Heading"), "About the makers");
    // The component that opens links is present because the served paragraph holds a web link; the
    // test with broken tags shows the opposite case.
    EXPECT_NE(engine::World::Get()
                  .Find(std::string(kPages) + "AboutPage/Story/Text/Paragraph")
                  ->Get<OVToolkitUtilities::OVToolkitUtilities::RichText::LinkOpenerRichText>(),
              nullptr);
    EXPECT_EQ(Label("FaqPage/Q1/Header/Tap/Inner/Text"), "Where can I find more games?");
    // The sample has fewer questions than the page has rows, and the rows left over are hidden.
    EXPECT_FALSE(engine::World::Get().Find(std::string(kPages) + "FaqPage/Q4")->activeSelf());
    EXPECT_FALSE(engine::World::Get().Find("/Canvas/Preloader")->activeSelf());

    // The content outlives the scene for the rest of the process.
    engine::World::Get().LoadScene("MainMenu");
    app->Wait(1);
    // Read after the pages are gone, so the value comes from the content object and not from a
    // label.
    EXPECT_EQ(HomeContent::Load("ForParents/HomeContent")->Heading, "About the makers");
    EXPECT_EQ(FaqContent::Load("ForParents/FaqContent")->DropDowns->at(0).Heading, "Where can I find more games?");
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, AnUnchangedSecondVisitAsksOnlyForTheMetadata) {
    Visit();
    Paths();
    Visit();
    EXPECT_THAT(Paths(), ElementsAre(kMeta));
    EXPECT_EQ(Label("AboutPage/Story/Text/Heading"), "About the makers");
    auto home = HomeContent::Load("ForParents/HomeContent");
    ASSERT_TRUE(home->ImgData->Texture) << "the picture comes from its file";
    // The width shows that the cached file was really decoded, not merely found.
    EXPECT_EQ(home->ImgData->Texture->width(), 520);
    EXPECT_FALSE(engine::World::Get().Find("/Canvas/Preloader")->activeSelf());
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, ChangedContentFetchesTheDataAndOnlyTheNewPictures) {
    Visit();
    Paths();
    std::string data = Served(kData);
    // Changes the last character of one md5 and leaves the picture's path alone. A refetch
    // therefore shows that the md5 decides, not the file's name.
    data.replace(data.find("0c94d2e1f7a8"), 12, "0c94d2e1f7a9");  // farm-2 was redrawn
    data.replace(data.find("Orvel's Farm"), 12, "Orvel's Barn");
    server.SetReply(kMeta, Meta("parents-sample-2", "/changed.json"));
    server.SetReply("/changed.json", data);
    Visit();
    // The other four md5s are still in the stored list, so their pictures are not asked for.
    EXPECT_THAT(Paths(), ElementsAre(kMeta, "/changed.json", "/art/parents/promo/farm-2.png"));
    EXPECT_EQ(StoredMd5(), "parents-sample-2");
    EXPECT_EQ(Label("HomePage/Columns/Left/GamesText/HeadingBox/Heading"), "Orvel's Barn");
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, AVisitLeftInMidDownloadIsFinishedByTheNext) {
    // The hanging picture stands in the middle of the order, so the requests after it show that
    // one stuck download does not hold up the rest.
    server.SetFault("/art/parents/promo/farm-1.png", Fault::Hang);
    Visit();
    EXPECT_THAT(Paths(), ElementsAreArray(Plus({kMeta, kData}, kPictures)));
    // Exactly the hanging picture is still awaited, which is what keeps the data from being
    // cached.
    EXPECT_EQ(controller().webImagesCount(), 1);
    EXPECT_EQ(StoredMd5(), "") << "an unfinished download is not cached";
    EXPECT_TRUE(Cached("data.json").empty());
    app.reset();  // leaves while the picture is on its way

    server.Reset();
    Visit();
    // The data is fetched again because it was not stored, but the four pictures that did arrive
    // are kept from the first visit.
    EXPECT_THAT(Paths(), ElementsAre(kMeta, kData, "/art/parents/promo/farm-1.png"));
    EXPECT_EQ(StoredMd5(), "parents-sample-1");
    Visit();
    EXPECT_THAT(Paths(), ElementsAre(kMeta));
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, AMatchingMd5WithoutItsFilesFetchesThemAgain) {
    Visit();
    Paths();
    // The stored md5 stays as it is, so only a look at the files themselves can reveal that
    // something is missing.
    fs::remove(engine::DataFolder::Get().Path("parental/data.json"));
    fs::remove(engine::DataFolder::Get().Path("parental/farm-2.png.png"));
    Visit();
    EXPECT_THAT(Paths(), ElementsAre(kMeta, kData, "/art/parents/promo/farm-2.png"));

    // The files now exist but cannot be used: the JSON breaks off and the picture is plain text.
    // The result has to be the same as for missing ones.
    engine::files::Write(engine::DataFolder::Get().Path("parental/data.json"), "{\"faq\": [");  // damaged
    engine::files::Write(engine::DataFolder::Get().Path("parental/farm-1.png.png"), "not a picture");
    Visit();
    EXPECT_THAT(Paths(), ElementsAre(kMeta, kData, "/art/parents/promo/farm-1.png"));
    EXPECT_EQ(Cached("data.json"), Served(kData));
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, ACachedPictureThatNoLongerDecodesIsFetchedAgainAndShown) {
    Visit();
    // An untouched visit serves as the pattern against which the repaired one is compared.
    const engine::Bitmap whole = app->Shot();
    const engine::Rect gallery = app->Find(std::string(kPages) + "HomePage/Columns/Left/GamesImageBlock/Window").rect;
    // The lower right corner of the screen, 200 pixels on each side, where the spinner would be
    // drawn.
    const engine::Rect spinner = {{whole.width - 200.f, whole.height - 200.f},
                                  {float(whole.width), float(whole.height)}};
    Paths();
    engine::files::Write(engine::DataFolder::Get().Path("parental/farm-1.png.png"), "not a picture");
    Visit();
    // The data file is intact and its md5 matches, so beyond the metadata only the damaged picture
    // is requested.
    EXPECT_THAT(Paths(), ElementsAre(kMeta, "/art/parents/promo/farm-1.png"));
    const engine::Bitmap again = app->Shot();
    EXPECT_TRUE(Crop(again, gallery) == Crop(whole, gallery)) << "the gallery keeps its built-in pictures";
    EXPECT_TRUE(Crop(again, spinner) == Crop(whole, spinner)) << "the spinner still turns";
    EXPECT_FALSE(Cached("farm-1.png.png").starts_with("not a picture"));
    // Mended, the next visit takes every picture from its file again.
    Visit();
    EXPECT_THAT(Paths(), ElementsAre(kMeta));
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, APictureCountsAsCachedOnlyByAWholeEntryOfTheList) {
    Visit();
    Paths();
    // The list keeps its format; an entry that merely contains the homepage's md5 does not name it.
    AppPrefs::SetString(AppSection::Parental, AppStorageKey::ImagesMd5,
                        "7d2b9e4f10c3,0c94d2e1f7a8,5a1e7c30b9f2,b3f1c0a2e4d5,xe81f4a6c2b90,");
    // A differing md5 makes the visit fetch the data and go through the picture list. There the
    // altered entry still contains the homepage's md5 after its leading x, and a plain search
    // within the text would wrongly count that picture as cached.
    AppPrefs::SetString(AppSection::Parental, AppStorageKey::Meta, "older");
    app.reset();
    Visit();
    EXPECT_THAT(Paths(), ElementsAre(kMeta, kData, "/art/parents/homepage.png"));
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, EachPictureGoesToTheReferenceThatAskedForIt) {
    // "icon.png" is contained in "big-icon.png": a name search would hand the small one to the wrong reference.
    const std::string small = Served("/art/parents/promo/farm-icon.png");
    const std::string big = Served("/art/parents/homepage.png");
    server.SetReply("/pics/icon.png", small, "image/png");
    server.SetReply("/pics/big-icon.png", big, "image/png");
    server.SetReply(kMeta, R"({"md5": "m", "root": "${base}/pics", "data": "${base}/two.json"})");
    // The homepage asks for the small picture and the promotion for the big one, whose name
    // contains the other's.
    server.SetReply("/two.json", R"({"homepage": {"title": "T", "description": "D", "md5": "a", "path": "icon.png"},
        "cross-promotion": [{"title": "P", "attachments": [{"md5": "b", "path": "big-icon.png"}]}]})");
    Visit();
    // The promotion's picture comes first, as pictures are requested from the end of the content.
    EXPECT_THAT(Paths(), ElementsAre(kMeta, "/two.json", "/pics/big-icon.png", "/pics/icon.png"));
    auto home = HomeContent::Load("ForParents/HomeContent");
    auto products = ProductsContent::Load("ForParents/ProductsContent");
    ASSERT_TRUE(home->ImgData->Texture);
    ASSERT_TRUE(products->Promos->at(0).Gallery.at(0)->Texture);
    // The widths tell the pictures apart: 96 pixels for the small one and 520 for the big one.
    EXPECT_EQ(home->ImgData->Texture->width(), 96);
    EXPECT_EQ(products->Promos->at(0).Gallery.at(0)->Texture->width(), 520);
    EXPECT_EQ(StoredMd5(), "m");
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, ContentThatNeedsNoPictureIsCachedAtOnce) {
    server.SetReply(kMeta, R"({"md5": "plain", "root": "${base}/art/parents", "data": "${base}/plain.json"})");
    // One picture and no promotions. The second visit has to manage with the metadata alone, from
    // what the first one stored.
    server.SetReply("/plain.json", R"({"homepage": {"title": "T", "description": "D", "md5": "e81f4a6c2b90",
        "path": "homepage.png"}, "faq": [{"question": "Q", "answer": "A"}]})");
    Visit();
    Paths();
    Visit();
    EXPECT_THAT(Paths(), ElementsAre(kMeta));
    EXPECT_EQ(StoredMd5(), "plain");
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, ContentThatTheCacheCannotHoldIsDroppedAndTheCacheStays) {
    Visit();
    Paths();
    const std::string cached = Cached("data.json");
    // Each text lacks something the cache needs or names a picture that cannot be stored under its
    // name. All of them have to leave the cache of the first visit as it was.
    for (const std::string& data : {
             R"({"faq": [{"question": "Q", "answer": "A"}]})",           // no homepage
             R"({"homepage": {"title": "T", "path": "homepage.png"}})",  // no md5
             R"({"homepage": {"title": "T", "md5": "a"}})",              // no path
             R"({"homepage": {"md5": "a", "path": "x.png"}, "cross-promotion": [{"attachments": [{"md5": "b"}]}]})",
             R"({"homepage": {"md5": "a", "path": "p/.."}})",  // a name that leads out of the folder
         }) {
        SCOPED_TRACE(data);
        // This md5 differs from the stored one, so the data is fetched in each pass. As rejected
        // data leaves the stored md5 alone, the next pass starts from the same state.
        server.SetReply(kMeta, Meta("other", "/bad.json"));
        server.SetReply("/bad.json", data);
        Visit();
        EXPECT_THAT(Paths(), ElementsAre(kMeta, "/bad.json"));
        EXPECT_EQ(StoredMd5(), "parents-sample-1");
        EXPECT_EQ(Cached("data.json"), cached);
        EXPECT_EQ(Label("FaqPage/Q1/Header/Tap/Inner/Text"), "Which ages is Orvel for?") << "built-in questions stay";
        EXPECT_THAT(app->TakeErrors(), IsEmpty());
    }
}

TEST_F(ParentalContentTest, TextWithBrokenOrHostileTagsIsShownAsWritten) {
    const std::string broken = R"(<color=#zz>odd <script>alert(2)</script>)";
    // The backslashes are kept by the raw string and are needed: the text is placed inside a JSON
    // string, where its quotes must be escaped.
    const std::string text = R"(Broken <b>bold <link=\"javascript:alert(1)\">x</link> )" + broken;
    server.SetReply(kMeta, Meta("tags", "/tags.json"));
    server.SetReply("/tags.json", R"({"homepage": {"title": "<i>T", "description": ")" + text +
                                      R"(", "md5": "e81f4a6c2b90", "path": "homepage.png"}})");
    Visit();
    app->Tap(app->Find("/Canvas/Root/Menu/Entries/Viewport/Items/About us/Button").rect.center());
    app->Wait(0.5);
    const std::string story = std::string(kPages) + "AboutPage/Story/Text/";
    engine::Object& paragraph = *engine::World::Get().Find(story + "Paragraph");
    EXPECT_THAT(paragraph.Require<engine::Text>().text, testing::HasSubstr("<script>"));
    EXPECT_EQ(paragraph.Get<OVToolkitUtilities::OVToolkitUtilities::RichText::LinkOpenerRichText>(), nullptr)
        << "a link to anything but a web page is not made tappable";
    const engine::Bitmap served = app->Shot();
    // The heading's well-formed tag is read: one letter is drawn, not four.
    const engine::Rect heading = app->Find(story + "Heading").rect;
    EXPECT_GT(shot::InkWidth(served, heading), 0);
    // A single letter is narrower than the label is high, while the tag written out would be
    // wider.
    EXPECT_LT(shot::InkWidth(served, heading), heading.size().y) << "the heading shows its tag";
    // What is not a well-formed tag of the label's is drawn as written: without it the paragraph has less ink.
    const int ink = shot::Ink(served, app->Find(story + "Paragraph").rect);
    // Puts the same sentence in place without the broken and unknown tags, to learn how much ink
    // the rest takes. With 1000 dark pixels for that, the served text must show more than 1300.
    paragraph.Require<engine::Text>().SetText(R"x(Broken <b>bold <link="javascript:alert(1)">x</link> odd alert(2))x");
    app->Wait(0.1);
    const int withoutThem = shot::Ink(app->Shot(), app->Find(story + "Paragraph").rect);
    EXPECT_GT(withoutThem, 0);
    EXPECT_GT(ink, withoutThem * 1.3) << "the broken and unknown tags are not drawn";
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, TagsInServedQuestionsAndHeadingsAreReadNotShown) {
    std::string data = Served(kData);
    // The count is the length of the replaced question, 28 characters; the heading below has 12.
    data.replace(data.find("Where can I find more games?"), 28, "<b>Where</b> can I find more games?");
    data.replace(data.find("Orvel's Farm"), 12, "<i>Orvel's</i> Farm");
    server.SetReply(kMeta, Meta("tagged", "/tagged.json"));
    server.SetReply("/tagged.json", data);
    Visit();
    // Each label draws as much ink as its words alone, give or take the slant or weight of the tagged word.
    auto expectNoTagsDrawn = [&](const std::string& label, const std::string& words) {
        SCOPED_TRACE(label);
        // Taken once, before the text is changed, so both ink counts cover the same area.
        const engine::Rect rect = app->Find(std::string(kPages) + label).rect;
        const int served = shot::Ink(app->Shot(), rect);
        engine::World::Get().Find(std::string(kPages) + label)->Require<engine::Text>().SetText(words);
        app->Wait(0.1);
        const int plain = shot::Ink(app->Shot(), rect);
        EXPECT_GT(plain, 0);
        // Allows a tenth more ink than the plain words: with 1000 pixels for those, the served
        // label must stay below 1100.
        EXPECT_LT(served, plain * 1.1) << "the tags are drawn";
    };
    // Brings the heading into view, since ink can be counted only for what is on the screen.
    app->Drag({1300, 900}, {1300, 300});
    app->Wait(1);
    expectNoTagsDrawn("HomePage/Columns/Left/GamesText/HeadingBox/Heading", "Orvel's Farm");
    app->Tap(app->Find("/Canvas/Root/Menu/Entries/Viewport/Items/Questions/Button").rect.center());
    app->Wait(0.5);
    expectNoTagsDrawn("FaqPage/Q1/Header/Tap/Inner/Text", "Where can I find more games?");
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, EveryServerFaultLeavesTheBuiltInPagesAndNoCache) {
    const std::vector<Fault> faults = {Fault::Hang,        Fault::CutShort, Fault::NotFound,
                                       Fault::ServerError, Fault::Empty,    Fault::NotJson,
                                       Fault::WrongTypes,  Fault::Endless,  Fault::Hostile};
    for (const char* path : {kMeta, kData}) {
        for (const Fault fault : faults) {
            SCOPED_TRACE(testing::Message() << path << " " << static_cast<int>(fault));
            // Each pass starts with an empty folder, so a cache found afterwards can only come
            // from the faulty visit.
            fs::remove_all(folder);
            fs::create_directories(folder);
            // Clears the fault of the pass before, which may have been set for the other path.
            server.Reset();
            server.SetFault(path, fault);
            // Where a request never ends, or pictures never come, the spinner gives up by itself after 10 s.
            const bool waits = fault == Fault::Hang || (fault == Fault::Hostile && path == std::string(kData));
            // Half a second more than the spinner's limit where the visit has to wait for it; the
            // other faults are settled within three seconds.
            Visit("", waits ? 10.5 : 3);
            const std::vector<std::string> paths = Paths();
            ASSERT_FALSE(paths.empty());
            EXPECT_EQ(paths.front(), kMeta);
            EXPECT_EQ(StoredMd5(), "");
            EXPECT_TRUE(Cached("data.json").empty());
            // The hostile content tries to have a picture written outside the cache folder.
            EXPECT_FALSE(fs::exists("/tmp/escaped-homepage.png"));
            EXPECT_FALSE(engine::World::Get().Find("/Canvas/Preloader")->activeSelf()) << "the spinner gives up";
            // Hostile data served in place of the content may still carry texts of its own, so the
            // built-in heading is not expected in that one case.
            if (fault != Fault::Hostile || path == std::string(kMeta)) {
                EXPECT_EQ(Label("HomePage/Columns/Left/GamesText/HeadingBox/Heading"), "What the games teach");
            }
            EXPECT_THAT(app->TakeErrors(), IsEmpty());
        }
    }
    // A refused connection.
    fs::remove_all(folder);
    fs::create_directories(folder);
    Visit("http://127.0.0.1:1");
    EXPECT_EQ(StoredMd5(), "");
    EXPECT_EQ(Label("FaqPage/Q1/Header/Tap/Inner/Text"), "Which ages is Orvel for?");
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(ParentalContentTest, WithoutAContentServerNothingIsAskedAndNoSpinnerShows) {
    app.reset();
    // Built by hand because Visit fills in a server address in any case. The fixture's server is
    // running but unknown to the engine, so an empty record shows that nothing was asked.
    drive::Options options;
    options.engine.assetFolders = {engine::build::AssetsFolder(), engine::build::TestAssetsFolder()};
    options.engine.dataFolder = folder;
    options.scene = "ForParents";
    app = std::make_unique<drive::Driver>(options);
    // A short wait is enough, as there is no download to wait for.
    app->Wait(0.2);
    EXPECT_FALSE(engine::World::Get().Find("/Canvas/Preloader")->activeSelf());
    EXPECT_FALSE(engine::Http::Get().busy());
    EXPECT_THAT(Paths(), IsEmpty());
    EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

}  // namespace
