/*
 * Checks which collider a point or a finger hits and when two colliders report a contact. Screen
 * touches go through Input and a frame, and come back either as PointerProbe events or as direct
 * callbacks on Witness. Contacts are found while time passes, so those tests wait a little before
 * they read what was heard.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "support/PointerProbe.h"
#include "support/Stage.h"

namespace engine {
namespace {

struct Witness : Component, TriggerHandler, ColliderTapHandler {
    void OnTriggerEnter(BoxCollider& other) override { heard += "+" + other.object().name; }
    void OnTriggerExit(BoxCollider& other) override { heard += "-" + other.object().name; }
    void OnColliderDown() override { heard += "down;"; }
    void OnColliderUp() override { heard += "up;"; }

    std::string heard;
};

// Input expects screen positions, so the world point goes through the main camera, which the scene
// must contain.
void Land(Stage& stage, int contact, Vec2 worldPoint) {
    Input::Get().FingerDown(contact, Camera::MainToScreen() * worldPoint);
    stage.Frames();
}

TEST(Physics, ABoxTakesItsSpritesSizeAndFollowsTurnAndScale) {
    Stage stage(
        "[{name: A, at: [1, 0], turn: 45, scale: 2, BoxCollider: {}, Sprite: {picture: common/card, width: 4, "
        "height: 1}}]");
    const auto& box = stage.Get<BoxCollider>("A");
    // The box is 8 by 2 after scaling and its long side points up to the right. This point lies
    // about 3.54 along that side, within the half length of 4. The next lies 3.54 along the short
    // side, beyond 1, but still inside the upright bounds, which reach 3.54 both ways.
    EXPECT_TRUE(box.Contains({3.5f, 2.5f}));
    EXPECT_FALSE(box.Contains({3.5f, -2.5f}));
    EXPECT_TRUE(box.bounds().Contains({3.5f, -2.5f}));
    box.object().scale = Vec3(0);
    EXPECT_EQ(Physics::ColliderAt({1, 0}), nullptr);
}

TEST(Physics, APressGoesToTheColliderDrawnInFront) {
    Stage stage(R"(
- {name: Camera, at: [20, 0], Camera: {}, ColliderRaycaster: {}, EventSystem: {}, PointerInputModule: {}}
- {name: Layer, at: [20, 0], Sprite: {layer: Foreground, order: -9}, BoxCollider: {size: 1}, PointerProbe: {}}
- {name: Order, at: [20, 0], Sprite: {order: 2}, BoxCollider: {size: 1}, PointerProbe: {}}
- {name: Near, at: [20, 0, -1], Sprite: {}, BoxCollider: {size: 1}, PointerProbe: {}}
- {name: First, at: [20, 0], Sprite: {}, BoxCollider: {size: 1}, PointerProbe: {}}
- {name: Second, at: [20, 0], Sprite: {}, BoxCollider: {size: 1}, PointerProbe: {}}
)");
    int contact = 0;
    // Each round switches off the winner to uncover the next: layer beats order, order beats
    // depth, depth beats place in the file, and of equals the later one wins.
    for (const std::string name : {"Layer", "Order", "Near", "Second", "First"}) {
        Land(stage, ++contact, {20.4f, 0.4f});
        EXPECT_EQ(PointerProbe::Take(), name + " down");
        stage.Get<BoxCollider>(name).SetEnabled(false);
    }
}

TEST(Physics, ADirectTapEndsWhenAnotherFingerLands) {
    Stage stage("[{name: Camera, Camera: {}}, {name: A, BoxCollider: {}}]");
    const auto& witness = stage.Find("A").Add<Witness>();
    Land(stage, 0, {0, 0});
    // The second finger lands beside the box, yet it ends the tap. The releases below must not
    // report a second up.
    Land(stage, 1, {3, 3});
    EXPECT_EQ(witness.heard, "down;up;");
    Input::Get().FingerUp(0);
    Input::Get().FingerUp(1);
    stage.Frames(2);
    EXPECT_EQ(witness.heard, "down;up;");
}

TEST(Physics, AContactNeedsATriggerAndIsReportedOnce) {
    Stage stage("[{name: A, BoxCollider: {}}, {name: B, at: [0.9, 0.9], BoxCollider: {}}]");
    auto& witness = stage.Find("A").Add<Witness>();
    const auto heard = [&] {
        stage.Wait(0.1f);
        return std::exchange(witness.heard, "");
    };
    // The boxes overlap by 0.1 both ways, but neither is a trigger yet.
    EXPECT_EQ(heard(), "");
    stage.Get<BoxCollider>("B").isTrigger = true;
    EXPECT_EQ(heard(), "+B");
    stage.Find("B").Turn(45);  // the corners part, though the upright bounds still overlap
    EXPECT_EQ(heard(), "-B");
    // Now turned by 90 degrees in all, the square covers its first area again.
    stage.Find("B").Turn(45);
    EXPECT_EQ(heard(), "+B");
    stage.Find("B").Destroy();
    // An exit may be heard here or not; only a new enter would be wrong.
    EXPECT_EQ(heard().find('+'), std::string::npos);
}

}  // namespace
}  // namespace engine
