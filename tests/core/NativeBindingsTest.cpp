/*
 * Checks answers that depend on the device: language tag, settings page, build number, installed
 * apps and tablet shape. A Stage is opened first in each test, its options standing for the
 * language or screen under test, while the API level is changed on the scripted device afterwards.
 */
#include <gmock/gmock.h>

#include "core/NativeBindings/DeviceInfo.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/base/BuildInfo.h"
#include "engine/device/ScriptedDevice.h"
#include "support/Stage.h"

using namespace engine;
using OVToolkitUtilities::NativeBindings::MyNativeBindings;

TEST(MyNativeBindings, FollowsTheApiLevel) {
    const Stage stage("[]", {.scriptedLanguage = "zh-Hant-TW"});
    ScriptedDevice& device = ScriptedDevice::Get();
    // Levels 26 and 25 sit on either side of the change of settings page. At 20 the language tag
    // also loses its script part, "Hant".
    const std::tuple<int, std::string, std::string> cases[] = {
        {26, "zh-Hant-TW", Intent::kNotificationSettings},
        {25, "zh-Hant-TW", Intent::kApplicationDetails},
        {20, "zh-TW", Intent::kApplicationDetails},
    };
    for (const auto& [level, tag, action] : cases) {
        device.apiLevel = level;
        EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), tag);
        MyNativeBindings::OpenNotificationIntent();
        // Sent intents pile up on the device, so the latest one is the last in the list.
        EXPECT_EQ(device.intents.back().action, action);
    }
    EXPECT_EQ(device.intents.back().data, "package:org.example.orvel");
}

TEST(MyNativeBindings, KnowsTheBuildAndTheInstalledApps) {
    const Stage stage;
    // The build writes the code from VERSION: 1.2.3 gives 10203.
    int major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(build::Version(), "%d.%d.%d", &major, &minor, &patch), 3);
    EXPECT_EQ(MyNativeBindings::GetBuildNumber(), std::to_string(major * 10000 + minor * 100 + patch));
    EXPECT_TRUE(MyNativeBindings::CanOpenApplication("org.example.orvel"));
    EXPECT_FALSE(MyNativeBindings::CanOpenApplication("org.example.farm"));
}

TEST(DeviceInfo, TellsTabletsByTheirShape) {
    // The long side over the short side decides, whichever way the screen is held: 2560 / 1600 =
    // 1.6 still counts as a tablet, 1610 / 1000 = 1.61 does not.
    const std::tuple<int, int, bool> cases[] = {
        {2048, 1536, true}, {1600, 2560, true}, {1920, 1080, false}, {1610, 1000, false}};
    for (const auto& [width, height, tablet] : cases) {
        EngineOptions options;
        options.screenWidth = width;
        options.screenHeight = height;
        const Stage stage("[]", options);
        EXPECT_EQ(CoreUtils::DeviceInfo::IsIpad(), tablet) << width << " x " << height;
    }
}
