/*
 * Checks the application's small utilities: preferences, files kept by section, platform names,
 * shared variables, events, asset loading and shuffling. The tests build their own stages, some
 * with a configuration or with objects written as scene text. Where they can, they read results
 * back through the engine's preferences, files, scripted device or object states, so that the
 * stored form is checked and not just a round trip.
 */
#include <gmock/gmock.h>

#include "core/AppUtils/AppPrefs.h"
#include "core/AppUtils/AppStorage.h"
#include "core/AppUtils/Collections.h"
#include "core/AppUtils/DataLoader.h"
#include "core/AppUtils/GameEvent.h"
#include "core/AppUtils/Utils.h"
#include "core/AppUtils/Variables.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/Stage.h"

using namespace engine;
using namespace OrvelUtils::OVToolkitUtilities::AppUtils;
using namespace Storage;

namespace {

TEST(AppPrefs, StoresUnderSectionedKeys) {
    // The blanks of the product name are dropped in the keys: A Demo App becomes ADemoApp.
    const Stage stage("[]", {.config = {.productName = "A Demo App"}});
    // Nothing is stored yet, so the given default comes back.
    EXPECT_EQ(AppPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1), 1);
    AppPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, 0);
    AppPrefs::AddString(AppSection::Parental, AppStorageKey::ImagesMd5, "a", "");
    // Each added string is followed by a comma, so a and then b give "a,b," with the last comma
    // kept.
    AppPrefs::AddString(AppSection::Parental, AppStorageKey::ImagesMd5, "b", "");
    // Comparing the whole store also shows that no other key was written.
    EXPECT_EQ(Prefs::Get().All(), (Prefs::Values{{"Orvel-[ADemoApp]-[Core]-[MusicVolume]-[]", 0.f},
                                                 {"Orvel-[ADemoApp]-[Parental]-[ImagesMd5]-[]", "a,b,"}}));
}

TEST(AppStorage, KeepsLowerCaseFilesInsideTheSectionsFolder) {
    const Stage stage;
    EXPECT_EQ(AppStorage::LoadJSON(AppSection::Parental, "Data"), std::nullopt);
    AppStorage::SaveJSON(AppSection::Parental, "Data", "{}");
    // Both the section and the name are put in lower case: Parental and Data give
    // parental/data.json.
    EXPECT_EQ(files::Read(stage.dataFolder + "/files/parental/data.json"), "{}");

    AppStorage::SaveTexture2D(AppSection::Parental, "hero", *Texture::Create(3, 2, {1, 0, 0, 1}));
    // Saved as hero and asked for as Hero, it is the same file, but the texture carries the name
    // as asked for.
    const auto texture = AppStorage::LoadTexture2D(AppSection::Parental, "Hero");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name, "Hero");
    // The far corner of a picture of 3 by 2 pixels.
    EXPECT_EQ(texture->Pixel(2, 1), (Color{1, 0, 0, 1}));

    // A name that leads out of the section's folder is refused with an exception.
    EXPECT_THROW(AppStorage::SaveJSON(AppSection::Parental, "../checksum", "[]"), std::invalid_argument);
}

TEST(Utils, NamesThePlatformOfEachBuild) {
    // The editor outranks the platform, so iOS in the editor gives android. The store only counts
    // on Android: with Amazon set, iOS still gives ios.
    const std::pair<Config, std::string> cases[] = {
        {{}, "android"},
        {{.store = Store::Amazon}, "amazon"},
        {{.platform = Platform::Ios, .store = Store::Amazon}, "ios"},
        {{.platform = Platform::Ios, .editor = true}, "android"},
        {{.platform = Platform::Other}, "unknown"},
    };
    for (const auto& [config, name] : cases) {
        const Stage stage("[]", {.config = config});
        EXPECT_EQ(PlatformUtils::Utils::GetPlatformString(), name);
    }
}

TEST(Variables, AreSharedAndIgnoreChangesInManualMode) {
    const Stage stage;
    const auto count = Variables::IntVariable::Load("TestCount");
    const auto manual = Variables::FloatVariable::Load("TestManual");
    int updates = 0;
    count->OnUpdate.Subscribe(World::Get(), [&] { ++updates; });
    // Both subscriptions raise the same counter, so the 3 expected below is the sum for both
    // variables.
    manual->OnUpdate.Subscribe(World::Get(), [&] { ++updates; });

    count->ApplyChange(*count);
    count->SetValue(6);
    manual->ApplyChange(1);
    manual->InvokeUpdate();
    // Loading the name again shows the value set through the first handle, so the state is shared.
    EXPECT_EQ(Variables::IntVariable::Load("TestCount")->Value(), 6);
    EXPECT_EQ(manual->Value(), 1.5f);
    EXPECT_EQ(updates, 3);
}

TEST(GameEvent, CallsLastToFirstAndSurvivesListenersLeaving) {
    // C subscribed last and is called first: it opens its address, then switches off B and itself.
    // B is therefore skipped although the event is already under way, and A is still reached.
    const Stage stage(R"(
- {name: Log, OpenUrl: {}}
- name: A
  GameEventListener: {_event: TestEvent, _response: [{target: /Log, action: OnUrlButtonPressed, value: "http://a"}]}
- name: B
  GameEventListener: {_event: TestEvent, _response: [{target: /Log, action: OnUrlButtonPressed, value: "http://b"}]}
- name: C
  GameEventListener:
    _event: TestEvent
    _response:
      - {target: /Log, action: OnUrlButtonPressed, value: "http://c"}
      - {target: /B, action: SetActive, value: false}
      - {target: /C, action: SetActive, value: false}
)");
    Events::GameEvent::Load("TestEvent")->Invoke();
    EXPECT_THAT(ScriptedDevice::Get().openedUrls, testing::ElementsAre("http://c", "http://a"));
}

TEST(DataLoader, RaisesOneOfItsTwoEvents) {
    for (const std::string asset : {"TestCount", "Missing"}) {
        // The asset's name is appended to the scene text, so _assetName has to stay its last line.
        Stage stage(R"(
- {name: Loaded, active: false}
- {name: Failed, active: false}
- name: Loader
  DataLoader:
    _onLoadSuccess: [{target: /Loaded, action: SetActive, value: true}]
    _onLoadFail: [{target: /Failed, action: SetActive, value: true}]
    _assetName: )" + asset);
        stage.Get<DataLoader>("Loader").LoadAsset();
        stage.Frames(2);
        // The roots keep the order of the text: 0 is Loaded and 1 is Failed. Checking both catches
        // the wrong event as well as a missing one.
        EXPECT_EQ(World::Get().roots()[0]->active(), asset == "TestCount");
        EXPECT_EQ(World::Get().roots()[1]->active(), asset == "Missing");
    }
}

TEST(Collections, ShuffleReachesEveryOrder) {
    const Stage stage;
    std::set<std::vector<int>> orders;
    // With even chances, 100 rounds miss one of the six orders less than once in a million runs.
    for (int round = 0; round < 100; ++round) {
        std::vector<int> list{1, 2, 3};
        GeneralUtils::Collections::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
