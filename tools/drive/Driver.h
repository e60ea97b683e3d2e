// The whole app without a window, on a virtual clock: the heart of orvel-drive and of the whole-app tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace drive {

struct Options {
    /// Without a data folder a temporary one is used; without asset folders, the app's own.
    engine::EngineOptions engine;
    /// Opened after start-up, as the menu would.
    std::string scene;
    /// Called after every frame the app runs.
    std::function<void()> afterEachFrame;
};

struct SeenObject {
    std::string path;
    std::vector<std::string> components;
    engine::Rect rect;  // what it draws or can be touched on
    std::optional<std::string> text;
};

struct Hint {
    engine::Vec2 point;
    std::string by;
    bool pressed = false;  // the hint's finger is on the glass
};

/// Positions are pixels from the top left, as in a screenshot.
class Driver {
public:
    explicit Driver(Options options = {});
    ~Driver();
    /// Quits and starts again on the same data folder.
    void Restart();

    void Frames(int count = 1);
    void Wait(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    // Each of these is one event, then one frame.
    void Down(int finger, engine::Vec2 point);
    void Move(int finger, engine::Vec2 point);
    void Up(int finger);
    void Back();
    void Pause();
    void Resume();
    void Rotate();

    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.4);

    double time() const;
    std::string scene() const;
    engine::Bitmap Shot() const;
    /// The active objects; with a name, only those that have such a component.
    std::vector<SeenObject> Objects(const std::string& component = "") const;
    /// By name or absolute path; throws when it is not active.
    SeenObject Find(const std::string& nameOrPath) const;
    std::optional<Hint> CurrentHint() const;

    // What happened since the last call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeSounds();
    std::vector<std::string> TakeDeviceCalls();

private:
    void Start();
    void OpenFromMenu();

    Options options;
    std::shared_ptr<const std::string> temporaryFolder;  // removed with its last holder, after the engine has ended
    std::unique_ptr<engine::Engine> running;
    long frames = 0;
};

}  // namespace drive
