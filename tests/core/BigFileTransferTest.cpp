/*
 * Starts four writes in a row, changes the scene, and runs frames until four reports are in. It
 * then checks the thread and number of the callbacks and the content left by two writes to one
 * path.
 */
#include "core/Helpers/BigFileTransfer.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/storage/Files.h"
#include "support/Stage.h"

using CoreUtils::BigFileTransfer;

TEST(BigFileTransfer, TheLaterWriteWinsAndEachCallbackRunsOnceOnTheMainThread) {
    Stage stage("[{name: Writer, BigFileTransfer: {}}]");
    const std::string path = stage.dataFolder + "/big";
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> reports;
    const auto report = [&](std::string name) {
        return [&, name](bool success) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            reports.push_back(name + (success ? " written" : " failed"));
        };
    };

    // 16 MiB keep this write busy, so the short one after it could overtake it.
    BigFileTransfer::WriteAllBytesAsync(std::string(16 << 20, 'a'), path, report("slow"));
    BigFileTransfer::WriteAllBytesAsync("later", path, report("quick"));
    BigFileTransfer::WriteAllBytesAsync(std::nullopt, path + "2", report("nothing"));
    // /dev/null is no folder, so nothing can be written below it.
    BigFileTransfer::WriteAllBytesAsync("x", "/dev/null/below", report("refused"));
    stage.Open("[]", "Next");
    while (reports.size() < 4) stage.Frames();
    // Gives a callback that runs twice the time to show up.
    stage.Frames(5);

    EXPECT_THAT(reports,
                testing::UnorderedElementsAre("slow written", "quick written", "nothing failed", "refused failed"));
    EXPECT_TRUE(engine::files::Read(path) == "later");
}
