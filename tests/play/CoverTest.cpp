// Where one thing stands in front of another that a child is meant to see, the front one keeps clear of it: read from
// the screen, by taking each thing away in turn.
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/scene/World.h"
#include "play/HintPlayer.h"

namespace {

using testing::IsEmpty;

/// Whether a pixel plainly differs between two shots of one size.
bool Differs(const engine::Bitmap& one, const engine::Bitmap& other, size_t at) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = one.pixels[at] >> shift & 0xff, b = other.pixels[at] >> shift & 0xff;
        if (std::abs(a - b) > 40) return true;
    }
    return false;
}

void Show(const std::vector<std::string>& paths, bool shown) {
    for (const std::string& path : paths) {
        engine::Object* object = engine::World::Get().Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        object->SetActive(shown);
    }
}

/// Of the pixels that the objects `behind` draw within `area` (pixels from the top left), the share that the objects
/// `front` draw over. Each is taken away for a shot at the same moment and put back.
double ShareCovered(const drive::Driver& app, const std::vector<std::string>& front,
                    const std::vector<std::string>& behind, const engine::Rect& area) {
    const engine::Bitmap all = app.Shot();
    Show(front, false);
    const engine::Bitmap withoutFront = app.Shot();
    Show(behind, false);
    const engine::Bitmap withoutEither = app.Shot();
    Show(behind, true);
    Show(front, true);
    size_t drawn = 0, covered = 0;
    for (int y = std::max(0, int(area.min.y)); y < std::min(all.height, int(area.max.y)); ++y) {
        for (int x = std::max(0, int(area.min.x)); x < std::min(all.width, int(area.max.x)); ++x) {
            const size_t at = size_t(y) * all.width + x;
            if (!Differs(withoutFront, withoutEither, at)) continue;
            ++drawn;
            if (Differs(all, withoutFront, at)) ++covered;
        }
    }
    return drawn ? double(covered) / drawn : 0;
}

drive::Driver Open(const char* scene, int width, int height) {
    drive::Options options;
    options.scene = scene;
    options.engine.screenWidth = width;
    options.engine.screenHeight = height;
    return drive::Driver(options);
}

struct Shape {
    int width, height;
};
const Shape kShapes[] = {{1024, 768}, {1920, 1080}, {2400, 1080}};

// Game 19: once the vessels have sailed in, the little boat lies beside the ship, not over its bow.
TEST(Cover, TheBoatLeavesTheShipsBowInSight) {
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        drive::Driver app = Open("Game19", shape.width, shape.height);
        app.Wait(5);
        const engine::Rect ship = app.Find("/Vessels/Ship").rect;
        EXPECT_LT(ShareCovered(app, {"/Vessels/Boat"}, {"/Vessels/Ship"}, ship), 0.01);
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

// Game 6: Tilly's finale stays in sight while the end pop-up's balloon waits for its taps.
TEST(Cover, TillyEndsTheShowInSightOfTheEndPopUp) {
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        drive::Driver app = Open("Game6", shape.width, shape.height);
        ASSERT_TRUE(play::PlayByHints(app, 240));
        app.Wait(2.5);
        std::vector<std::string> balloon;
        for (const drive::SeenObject& seen : app.Objects()) {
            if (seen.path.ends_with("/Balloon/Orvel")) balloon.push_back(seen.path);
        }
        ASSERT_EQ(balloon.size(), 1u);
        const engine::Rect tilly = app.Find("/Tilly").rect;
        EXPECT_LT(ShareCovered(app, balloon, {"/Tilly"}, tilly), 0.05);
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

// Game 8: a bear holds what it is given below its face, which stays in sight. The big thing is given first, so that
// the big bear holds it while the others wait for theirs.
TEST(Cover, ABearHoldsWhatItIsGivenClearOfItsFace) {
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        drive::Driver app = Open("Game8", shape.width, shape.height);
        app.Wait(3);
        for (const std::string bear : {"Big", "Middle", "Small"}) {
            SCOPED_TRACE(bear);
            std::optional<engine::Vec2> thing;
            for (const drive::SeenObject& each : app.Objects("DraggableElement")) {
                const bool waiting = each.path.starts_with("/Shelf/") && each.rect.size().x > 0;
                if (waiting && each.path.substr(each.path.rfind('/') + 1).starts_with(bear)) thing = each.rect.center();
            }
            ASSERT_TRUE(thing) << "no thing of its size waits on the shelf";
            app.Drag(*thing, app.Find("/Bears/" + bear + "/Place").rect.center());
            app.Wait(1);
            std::vector<std::string> things;
            for (const drive::SeenObject& each : app.Objects("DraggableElement")) things.push_back(each.path);
            const std::string picture = "/Bears/" + bear + "/Picture";
            const engine::Rect body = app.Find(picture).rect;
            // Its eyes, nose and mouth lie between a fifth and two fifths of the way down its drawing; below them,
            // what it holds covers its body.
            const engine::Rect face{{body.min.x, body.min.y + body.size().y * 0.2f},
                                    {body.max.x, body.min.y + body.size().y * 0.42f}};
            const engine::Rect below{{body.min.x, face.max.y}, body.max};
            EXPECT_GT(ShareCovered(app, things, {picture}, below), 0.05) << "it holds nothing";
            EXPECT_LT(ShareCovered(app, things, {picture}, face), 0.05);
        }
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
}

}  // namespace
