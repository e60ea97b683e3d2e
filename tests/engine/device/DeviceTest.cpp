/*
 * Checks which addresses and packages a device agrees to open, how the desktop passes an address
 * on, and how it derives the user's language. The first test reads what the scripted device has
 * recorded; the others ask for the desktop device and steer it through environment variables.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/device/ScriptedDevice.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Files.h"
#include "support/ScopedVariable.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(Device, OpensOnlyWebMailAndStoreAddresses) {
    const Stage stage;
    ScriptedDevice& device = ScriptedDevice::Get();
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:x", "http://a\nb",
                            "https://example.org", "mailto:a@example.org", "market://details?id=a"}) {
        device.OpenUrl(url);
    }
    EXPECT_THAT(device.openedUrls, ElementsAre("https://example.org", "mailto:a@example.org", "market://details?id=a"));

    // The second name is listed as installed too, so its refusal is due to the name itself.
    device.installedPackages = {"org.example.farm", "../farm"};
    EXPECT_TRUE(device.LaunchPackage("org.example.farm"));
    EXPECT_FALSE(device.LaunchPackage("../farm"));
}

TEST(Device, TheDesktopHandsOverAnAddressWithoutAShell) {
    const Stage stage("[]", {.desktopDevice = true});
    const std::string opener = stage.dataFolder + "/xdg-open";
    // Stands in for the system's opener and writes down the number of its arguments and the first
    // one. The newline comes last and so marks a finished file.
    files::Write(opener, "#!/bin/sh\nprintf '%s:%s\\n' $# \"$1\" > \"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // With this folder as the whole search path, the script above is the one that gets found.
    const ScopedVariable path("PATH", stage.dataFolder);

    const std::string url = "https://example.org/?a=$(id); b&c='d'";
    // Asserted, because the loop below waits for a file that is written only if the opener was
    // started.
    ASSERT_TRUE(Device::Get().OpenUrl(url));
    while (!files::Read(opener + ".got").value_or("").ends_with('\n')) std::this_thread::yield();
    // A count of 1 and the unchanged text show that the spaces, quotes and `$(id)` were not
    // interpreted on the way.
    EXPECT_EQ(files::Read(opener + ".got"), "1:" + url + "\n");
}

TEST(Device, TheDesktopsLanguageComesFromTheEnvironment) {
    struct Case {
        const char *language, *all, *lang, *tag, *name;
    };
    // LANGUAGE wins with its first entry, then LC_ALL, then LANG. The encoding after the dot is
    // dropped, Chinese gets its script from the region and Serbian from the "@latin". "C" or
    // nothing at all counts as en-US, and a language without a name of its own is "Unknown".
    const Case cases[] = {
        {"pt_BR:en", "de_DE", "fr_FR", "pt-BR", "Portuguese (Brazil)"},
        {"", "de_AT.UTF-8", "fr_FR", "de-AT", "German"},
        {"", "", "zh_TW.UTF-8", "zh-Hant-TW", "Chinese (Traditional)"},
        {"", "", "zh_CN", "zh-Hans-CN", "Chinese (Simplified)"},
        {"", "", "sr_RS@latin", "sr-Latn-RS", "Serbian"},
        {"", "", "fil_PH", "fil-PH", "Filipino"},
        {"", "", "fa_IR", "fa-IR", "Unknown"},
        {"", "", "C.UTF-8", "en-US", "English"},
        {"", "", "", "en-US", "English"},
    };
    // One stage serves all cases, so the environment has to be read afresh at each call.
    const Stage stage("[]", {.desktopDevice = true});
    for (const Case& given : cases) {
        const ScopedVariable language("LANGUAGE", given.language), all("LC_ALL", given.all);
        // Emptied so that a value set on the machine running the test cannot decide the result.
        const ScopedVariable messages("LC_MESSAGES", ""), lang("LANG", given.lang);
        EXPECT_EQ(Device::Get().CurrentCulture().Tag(), given.tag);
        EXPECT_EQ(Localization::Get().DeviceLanguage(), given.name);
    }
}

}  // namespace
