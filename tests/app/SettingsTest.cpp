/*
 * Checks how settings are read: defaults without a file, overrides from the user's file, and
 * errors that say where and why.
 */
#include "app/Settings.h"

#include <gmock/gmock.h>

#include "engine/base/Data.h"
#include "engine/storage/Files.h"
#include "support/ScopedVariable.h"
#include "support/Stage.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, TheUsersFileOverridesOnlyWhatItNames) {
    const Stage stage;
    // Points the settings lookup at the stage's folder, so the result does not depend on the
    // configuration of whoever runs the test.
    const ScopedVariable home("XDG_CONFIG_HOME", stage.dataFolder);
    EXPECT_EQ(app::LoadSettings("").store, Store::GooglePlay);
    EXPECT_EQ(app::ParseSettings("# nothing yet\n", "empty.yaml").store, Store::GooglePlay);

    files::Write(stage.dataFolder + "/orvel/config.yaml",
                 "store: amazon\nsend_statistics: true\nservers: {shelf: 'http://127.0.0.1:8080/', version: ''}");
    const Config config = app::LoadSettings("");
    EXPECT_TRUE(config.IsAmazonBuild());
    EXPECT_TRUE(config.sendStatistics);
    // The slash at the end of the written address is dropped on reading.
    EXPECT_EQ(config.servers.shelf, "http://127.0.0.1:8080");
    // The file does not name this server, so it keeps its empty default.
    EXPECT_EQ(config.servers.content, "");
}

TEST(Settings, ABadFileIsRefusedWithItsNameLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"stroe: amazon", "send_statistics"}, {"store: corner-shop", "google-play"},
        {"editor: perhaps", "true"},          {"servers: {shelf: 'file:///etc'}", "scheme and host"},
        {"servers: {shlef: ''}", "shelf"},    {"season: ]", ""},
    };
    for (const auto& [line, reason] : cases) {
        const std::string yaml = "intro: plain\n" + line;
        EXPECT_THAT([&] { app::ParseSettings(yaml, "bad.yaml"); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr("bad.yaml:2"), HasSubstr(reason))))
            << line;
    }
    // A file asked for by path must exist, unlike the user's optional one.
    EXPECT_THAT([] { app::LoadSettings("/no/such.yaml"); }, ThrowsMessage<DataError>(HasSubstr("/no/such.yaml")));
}
