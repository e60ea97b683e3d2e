// The games' tunes, as cooked: each is long enough that a child does not hear it come round again and again.
#include <gmock/gmock.h>

#include "engine/base/BuildInfo.h"
#include "engine/base/Data.h"
#include "engine/storage/Files.h"

namespace {

TEST(Tunes, EveryTuneLastsAtLeastHalfAMinuteBeforeItLoops) {
    const std::string file = std::string(engine::build::AssetsFolder()) + "/sound/index.json";
    const engine::Data index = engine::Data::Parse(engine::files::Read(file).value(), file);
    int tunes = 0;
    for (const engine::Data& clip : index.AsMap()) {
        if (!clip.key.starts_with("music/")) continue;
        ++tunes;
        EXPECT_GE(clip.AsFloat(), 30) << clip.key;
    }
    EXPECT_GE(tunes, 31);  // one for each game and the menu's
}

}  // namespace
