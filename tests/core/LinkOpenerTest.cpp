/*
 * Checks which address is opened for a button id by LinkOpener and for a tap on a link in a text
 * by LinkOpenerRichText. A click or tap is followed by a frame, after which the scripted device
 * lists what it was asked to open or show; TakeCalls empties that list as it reads it. Platform,
 * store and identifier come from the options a stage is built with, so tests that vary them build
 * a stage for each case. LinkOpener drops clicks for a second after one it took, and so the tests
 * wait between clicks.
 */
#include "core/Components/LinkOpener.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/Components/LinkOpenerRichText.h"
#include "core/Helpers/ReplaceAll.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "core/UIKit/SoundPlayer.h"
#include "engine/base/BuildInfo.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/Stage.h"

namespace OVToolkitUtilities::OVToolkitUtilities::AppUtils::Components {
namespace {

using engine::ScriptedDevice;
using testing::ElementsAre;
using testing::IsEmpty;

// One id with an address for each of three stores; the build decides which one is opened.
const std::string kOpener = R"(
- name: Opener
  LinkOpener:
    _linkDictionaries:
      - {_name: Farm, LinkId: farm, GoogleLink: "https://play.example.org/farm", AmazonLink: "https://amazon.example.org/farm",
         AppleLink: "https://apps.example.org/farm"}
)";

// Kept apart from the test fixture so that tests with other options can build it as a local
// object.
struct OpenerStage {
    explicit OpenerStage(engine::EngineOptions options = {}) : stage(kOpener, std::move(options)) {}
    // The source is static and outlives the stage. It is cleared here because a test's source may
    // refer to that test's own variables.
    ~OpenerStage() { LinkOpener::SetStoreAddressSource({}); }

    LinkOpener& opener() { return stage.Get<LinkOpener>("Opener"); }
    /// Clicks, and gives what the device was asked to do in the next frame.
    std::vector<std::string> Click(const std::string& id) {
        opener().OnButtonClick(id);
        stage.Frames();
        return ScriptedDevice::Get().TakeCalls();
    }

    Stage stage;
};

struct Opener : testing::Test, OpenerStage {};

TEST_F(Opener, OpensTheAddressOfEachIdOnceASecondAtMost) {
    // Read from the same place as the mail's subject, so the expectation follows whatever number
    // the build has.
    const std::string code = ::OVToolkitUtilities::NativeBindings::MyNativeBindings::GetBuildNumber();
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"privacy", {"OpenUrl https://www.example.org/privacy-policy/"}},
        {"terms", {"OpenUrl https://www.example.org/terms-of-use"}},
        {"orvel", {"OpenUrl https://www.example.org"}},
        {"contact_us", {"OpenUrl mailto:support@example.org?subject=Orvel%20build%20" + code + "%20Feedback"}},
        {"farm", {"OpenUrl https://play.example.org/farm"}},
        {"nothing", {}},
    };
    for (const auto& [id, calls] : cases) {
        EXPECT_EQ(Click(id), calls) << id;
        // Lets the lock run out, or the next id would be dropped.
        stage.Wait(1);
    }
    // A second click within the second is dropped.
    EXPECT_THAT(Click("privacy"), testing::SizeIs(1));
    stage.Wait(0.5f);
    EXPECT_THAT(Click("privacy"), IsEmpty());
    // 1.2 seconds after the click that opened, but just 0.7 after the dropped one: a dropped click
    // does not start the second anew.
    stage.Wait(0.7f);
    EXPECT_THAT(Click("privacy"), testing::SizeIs(1));
}

TEST_F(Opener, WithAClickSoundTheAddressOpensAfterIt) {
    // A sound player on the opener's own object is enough to delay the opening: nothing is opened
    // after 0.35 seconds, and the address is there 0.1 later.
    opener().object().Add<OrvelUtils::OVToolkitUIElements::UIKit::SoundPlayer>();
    EXPECT_THAT(Click("terms"), IsEmpty());
    stage.Wait(0.35f);
    EXPECT_THAT(ScriptedDevice::Get().TakeCalls(), IsEmpty());
    stage.Wait(0.1f);
    EXPECT_THAT(ScriptedDevice::Get().TakeCalls(), ElementsAre(testing::HasSubstr("terms-of-use")));
}

TEST_F(Opener, ReviewsNeedTheCatalogueAndOtherwiseShowTheNoConnectionAlert) {
    const std::string alert = "ShowAlert No internet connection. | Connect to the internet and try again.";
    // No source is set yet, so the alert takes the place of an address. This click shuts the lock
    // too, as the next one shows.
    EXPECT_THAT(Click("rate_us"), ElementsAre(alert));
    std::string address;
    // The source is asked again at a later click, so a change of address counts without setting
    // the source anew.
    LinkOpener::SetStoreAddressSource([&] { return address; });
    EXPECT_THAT(Click("rate_us"), IsEmpty());  // still locked
    stage.Wait(1);
    EXPECT_THAT(Click("rate_us"), ElementsAre(alert));
    stage.Wait(1);
    address = "https://play.example.org/orvel";
    EXPECT_THAT(Click("rate_us"), ElementsAre("OpenUrl https://play.example.org/orvel"));
    // Only "OK", which just closes it.
    ASSERT_NE(ScriptedDevice::Get().CurrentAlert(), nullptr);
    EXPECT_EQ(ScriptedDevice::Get().CurrentAlert()->buttons.size(), 1u);
    EXPECT_EQ(ScriptedDevice::Get().CurrentAlert()->buttons[0].label, "OK");
}

TEST_F(Opener, AnAddedLinkIsFoundUnderItselfOnce) {
    opener().ClearLinks();
    opener().AddLink("https://play.example.org/zoo");
    opener().AddLink("https://play.example.org/zoo");
    // The link serves as its own id, so adding it again finds the entry and makes no second one.
    ASSERT_EQ(opener().links().size(), 1u);
    EXPECT_EQ(opener().links()[0].GoogleLink, "https://play.example.org/zoo");
    EXPECT_THAT(Click("https://play.example.org/zoo"), ElementsAre("OpenUrl https://play.example.org/zoo"));
}

/// The platform and store decide which address of an entry is used, and how a review page is asked for.
TEST(LinkOpenerStores, EachBuildUsesItsOwnStoreAndSite) {
    struct Case {
        engine::Platform platform;
        engine::Store store;
        std::string farm, review, privacy;
    };
    // iOS takes the Apple address though its store is Other, and it alone gets the query appended
    // to the store address. The Amazon build differs from the Google one in its farm address and
    // in the host of the privacy page.
    const Case cases[] = {
        {engine::Platform::Android, engine::Store::GooglePlay, "https://play.example.org/farm", "https://s/orvel",
         "https://www.example.org/privacy-policy/"},
        {engine::Platform::Android, engine::Store::Amazon, "https://amazon.example.org/farm", "https://s/orvel",
         "https://kids.example.org/privacy-policy/"},
        {engine::Platform::Ios, engine::Store::Other, "https://apps.example.org/farm",
         "https://s/orvel?action=write-review", "https://www.example.org/privacy-policy/"},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.farm);
        engine::EngineOptions options;
        options.config.platform = given.platform;
        options.config.store = given.store;
        OpenerStage test(std::move(options));
        // Set anew in each round, since the end of the previous OpenerStage cleared it.
        LinkOpener::SetStoreAddressSource([] { return "https://s/orvel"; });
        for (const auto& [id, address] :
             {std::pair{"farm", given.farm}, {"rate_us", given.review}, {"privacy", given.privacy}}) {
            EXPECT_THAT(test.Click(id), ElementsAre("OpenUrl " + address));
            test.stage.Wait(1);
        }
    }
}

TEST(LinkOpenerMail, NamesTheAppAndItsBuildWithBlanksEscaped) {
    // The first identifier loses org.example. at its front, its remaining dot becomes a blank, and
    // its first letter a capital: shapes.fun gives Shapes fun. The blank is then escaped as %20.
    const std::pair<std::string, std::string> cases[] = {
        {"org.example.shapes.fun", "Shapes%20fun"},
        {"a.b", "A%20b"},  // shorter than the maker's prefix: the whole of it
    };
    for (const auto& [identifier, name] : cases) {
        const std::string folder = testing::TempDir() + "build-57";
        std::filesystem::create_directories(folder);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the stage reads it.
        std::ofstream(folder + "/android-runtime-config.json") << R"({"appVersionCode": 57})";
        engine::EngineOptions options;
        // Assigning replaces the whole list, so the usual asset folders have to be named along
        // with the new one.
        options.assetFolders = {engine::build::AssetsFolder(), engine::build::TestAssetsFolder(), folder};
        options.config.identifier = identifier;
        OpenerStage test(std::move(options));
        EXPECT_THAT(test.Click("contact_us"),
                    ElementsAre("OpenUrl mailto:support@example.org?subject=" + name + "%20build%2057%20Feedback"));
    }
}

}  // namespace
}  // namespace OVToolkitUtilities::OVToolkitUtilities::AppUtils::Components

namespace OVToolkitUtilities::OVToolkitUtilities::RichText {
namespace {

using engine::ScriptedDevice;
using testing::ElementsAre;

TEST(LinkOpenerRichText, DimsAPressedLinkRestoresItExactlyAndOpensItOnClick) {
    const std::string text = R"(Read our <link="privacy">privacy policy</link> at www.example.org)";
    const std::pair<engine::Store, std::string> builds[] = {{engine::Store::GooglePlay, "www.example.org"},
                                                            {engine::Store::Amazon, "kids.example.org"}};
    // The Amazon build shows another host in the text itself and also opens the link there.
    for (const auto& [store, host] : builds) {
        engine::EngineOptions options;
        options.config.store = store;
        // The text has double quotes in it and so stands in single ones here; it must not contain
        // a single quote.
        Stage stage(R"(
- use: templates/event-system
- name: UI
  Canvas: {}
  GraphicRaycaster: {}
  children:
    - name: Label
      size: [1600, 200]
      Text: {size: 80, rich: true, text: ')" +
                        text + R"('}
      LinkOpenerRichText: {}
)",
                    std::move(options));
        stage.Frames();
        engine::Text& label = stage.Get<engine::Text>("Label");
        const std::string shown = CoreUtils::ReplaceAll(text, "www.example.org", host);
        EXPECT_EQ(label.text, shown);
        // Drops what was recorded during the start, so that the list below holds the tap's call
        // alone.
        ScriptedDevice::Get().TakeCalls();

        // Somewhere in the label's rectangle, which is in the middle of the screen.
        const engine::Vec2 middle = engine::Vec2(engine::Screen::Get().size()) / 2.f;
        std::optional<engine::Vec2> onLink;
        // Tries points 10 pixels apart until one lies on the link. Where the words fall depends on
        // how the text is laid out, so no fixed point is assumed.
        for (float y = -100; y < 100 && !onLink; y += 10) {
            for (float x = -800; x < 800 && !onLink; x += 10) {
                if (label.LinkAt(middle + engine::Vec2(x, y))) onLink = middle + engine::Vec2(x, y);
            }
        }
        ASSERT_TRUE(onLink);
        engine::Input::Get().FingerDown(1, *onLink);
        stage.Frames();
        // The alpha tag goes right behind the link's opening tag, so only the words of the link
        // are dimmed.
        EXPECT_EQ(label.text, CoreUtils::ReplaceAll(shown, ">privacy policy", "><alpha=#BB>privacy policy"));
        // Lifting the finger where it went down makes the click. The inserted tag has to be gone
        // afterwards, or further taps would pile up more of them.
        engine::Input::Get().FingerUp(1);
        stage.Frames();
        EXPECT_EQ(label.text, shown);
        EXPECT_THAT(ScriptedDevice::Get().TakeCalls(),
                    ElementsAre("OpenUrl https://" + std::string(store == engine::Store::Amazon ? "kids" : "www") +
                                ".example.org/privacy-policy/"));

        // Switched off while its lock is shut, and on again later, it opens the next tap.
        label.object().SetActive(false);
        // Longer than the lock of one second, all of it spent inactive: the lock must not stay
        // shut because its object was off when it ran out.
        stage.Wait(1.2f);
        label.object().SetActive(true);
        stage.Frames();
        engine::Input::Get().FingerDown(1, *onLink);
        stage.Frames();
        engine::Input::Get().FingerUp(1);
        stage.Frames();
        EXPECT_THAT(ScriptedDevice::Get().TakeCalls(), ElementsAre(testing::HasSubstr("privacy-policy")));
    }
}

}  // namespace
}  // namespace OVToolkitUtilities::OVToolkitUtilities::RichText
