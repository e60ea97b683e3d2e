/*
 * Loads a game's scene at a chosen screen size and turns world positions into finger input,
 * running frames after each event so that the game reacts before the next one. The measuring
 * methods use the same world-to-screen mapping as the input, so what they judge is what a finger
 * could reach.
 */
#include "games/GameScene.h"

#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Press, MoveTo and Release must share one id to be a single touch.
constexpr int kFinger = 1;
constexpr int kDragSteps = 8;

EngineOptions Sized(int width, int height) {
    EngineOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

}  // namespace

GameScene::GameScene(const std::string& scene, int width, int height) : Stage("[]", Sized(width, height)) {
    World::Get().LoadScene(scene);
    Frames(2);
}

void GameScene::Press(Vec2 world) {
    Input::Get().FingerDown(kFinger, OnScreen(world));
    Frames();
}

void GameScene::MoveTo(Vec2 world) {
    Input::Get().FingerMove(kFinger, OnScreen(world));
    Frames();
}

void GameScene::Release() {
    Input::Get().FingerUp(kFinger);
    Frames();
}

void GameScene::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Steps count from 1, so the first move goes an eighth of the way and the eighth lands exactly
    // on the target before the release.
    for (int step = 1; step <= kDragSteps; ++step) MoveTo(glm::mix(from, to, static_cast<float>(step) / kDragSteps));
    Release();
}

std::vector<std::string> GameScene::Sounds() {
    return Mixer::Get().TakeStarted();
}

bool GameScene::OnScreen(const Rect& world) {
    const Vec2 low = OnScreen(world.min), high = OnScreen(world.max);
    const Vec2 size = Screen::Get().size();
    return low.x >= 0 && low.y >= 0 && high.x <= size.x && high.y <= size.y;
}

float GameScene::PixelsAt1080(const Rect& world) {
    const Vec2 side = world.size();
    // Measured against the usual view height, not the current screen: a side a quarter of that
    // height gives 270 whatever the window's size.
    return std::min(side.x, side.y) / (2 * Camera::kUsualHalfHeight) * 1080;
}

bool GameScene::ClearOfBackButton(const Rect& world) const {
    const Object& button = Find("/Frame/Overlay/BackButton");
    const Rect pixels = button.ToWorld().Bounds(button.rect());  // the overlay canvas works in screen pixels
    return !Rect{OnScreen(world.min), OnScreen(world.max)}.Overlaps(pixels);
}
