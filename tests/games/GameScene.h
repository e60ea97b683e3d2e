// A game's own scene on a screen of a chosen size, played through the real input path in world positions.
#pragma once

#include "engine/render/Camera.h"
#include "support/Stage.h"

class GameScene : public Stage {
public:
    explicit GameScene(const std::string& scene, int width = 2048, int height = 1536);

    /// Screen pixels from the bottom left.
    static engine::Vec2 OnScreen(engine::Vec2 world) { return engine::Camera::MainToScreen() * world; }
    static engine::Vec2 At(const engine::Object& object) { return object.position(); }

    void Press(engine::Vec2 world);
    void MoveTo(engine::Vec2 world);
    void Release();
    /// Presses, moves there in a few steps and lets go.
    void Drag(engine::Vec2 from, engine::Vec2 to);

    /// The clips started since the last call.
    std::vector<std::string> Sounds();
    /// Whether the world rectangle lies wholly on the screen.
    static bool OnScreen(const engine::Rect& world);
    /// Its shorter side, in pixels of a screen 1080 high.
    static float PixelsAt1080(const engine::Rect& world);
    /// Whether the world rectangle keeps off the frame's back button.
    bool ClearOfBackButton(const engine::Rect& world) const;
};
