// Game 6 through its scene data: what the hat needs to deal is refused at load when it is missing.
#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "support/Stage.h"

using namespace engine;

namespace {

TEST(Game6, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    Stage stage;
    const std::string scene = *Assets::Get().ReadText("scenes/Game6.yaml");
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string copy = scene;
        const size_t at = copy.find(from);
        if (at == std::string::npos) throw std::runtime_error("no " + from);
        return copy.replace(at, from.size(), to);
    };
    EXPECT_NO_THROW(stage.Open(scene, "Game6"));
    const std::pair<std::string, const char*> broken[] = {
        {changed(", /Cushions/Right#ShapeSpawnPosition]", "]"), "three places"},
        {changed("/Shapes/Square#ShapeController, /Shapes/Triangle#ShapeController, /Shapes/Star#ShapeController, "
                 "/Shapes/Heart#ShapeController, /Shapes/Moon#ShapeController, /Shapes/Diamond#ShapeController, "
                 "/Shapes/Hexagon#ShapeController, ",
                 ""),
         "three shapes"},
        {changed("        onEndShapesProcess: Steps/Finale\n", ""), "onEndShapesProcess"},
    };
    for (const auto& [data, reason] : broken) {
        SCOPED_TRACE(reason);
        EXPECT_THAT([&] { stage.Open(data, "Game6"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
