/*
 * Drives the whole app frame by frame without a window. Start creates the engine and opens the
 * first scene, going by way of the menu where it can. The input methods queue one event and then
 * run frames through Frames, which also advances the count that time() is worked out from. Points
 * and rectangles cross between the engine's upward y axis and a screenshot's downward one in
 * Flipped, and the queries read the engine's global services.
 */
#include "drive/Driver.h"

#include <chrono>
#include <filesystem>
#include <glm/common.hpp>
#include <thread>

#include "app/Launch.h"
#include "engine/audio/Mixer.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Inspection.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace drive {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr double kVirtualStart = 1'800'000'000;  // seconds since 1970
constexpr const char* kMenuScene = "MainMenu";
/// The object that fades between scenes and remembers the one that was left.
constexpr const char* kTransitionObject = "[Scene Transition Controller]";

/// Between the engine's pixels and a screenshot's, either way.
Vec2 Flipped(Vec2 point) {
    // Its own inverse: at a height of 1080, y 100 becomes 980 and 980 becomes 100 again.
    return {point.x, Screen::Get().height() - point.y};
}

std::shared_ptr<const std::string> MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "orvel-drive-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return {new std::string(path), [](const std::string* folder) {
                // A failed removal is ignored, since an exception must not leave a deleter.
                std::error_code ignored;
                std::filesystem::remove_all(*folder, ignored);
                delete folder;
            }};
}

void Open(const std::string& scene) {
    World::Get().OpenScene(scene, Data::Load("scenes/" + scene + ".yaml"));
}

SeenObject Inspect(const Object& object) {
    SeenObject seen{object.Path()};
    std::optional<Rect> drawn, touched;
    const auto grow = [](std::optional<Rect>& all, std::optional<Rect> part) {
        // Widens the box gathered so far to take in the new part; the first part starts it.
        if (part) all = all ? Rect{glm::min(all->min, part->min), glm::max(all->max, part->max)} : *part;
    };
    for (const auto& owned : object.components()) {
        const Component* component = owned.get();
        seen.components.push_back(component->TypeName());
        // A component that is not running is still listed by name but adds neither area nor text.
        if (!component->running()) continue;
        if (const auto* drawable = dynamic_cast<const Drawable*>(component)) grow(drawn, drawable->LocalBounds());
        if (const auto* touchable = dynamic_cast<const Touchable*>(component)) grow(touched, touchable->TouchArea());
        if (const auto* readable = dynamic_cast<const Readable*>(component)) seen.text = readable->ShownText();
    }
    const Affine toScreen = DrawScope::Of(object).worldToScreen * object.ToWorld();
    // The touch area wins over the drawn one, and the object's own rectangle serves when it has
    // neither.
    const Rect area = toScreen.Bounds(touched.value_or(drawn.value_or(object.rect())));
    // Flipping swaps top and bottom, so max.y goes into the first corner: at a height of 1080, y
    // from 100 to 300 becomes 780 to 980.
    seen.rect = {Flipped({area.min.x, area.max.y}), Flipped({area.max.x, area.min.y})};
    return seen;
}

}  // namespace

Driver::Driver(Options given) : options(std::move(given)) {
    EngineOptions& settings = options.engine;
    if (settings.dataFolder.empty()) settings.dataFolder = *(temporaryFolder = MakeTemporaryFolder());
    if (settings.assetFolders.empty()) settings.assetFolders = {app::FindAssets()};
    if (!settings.virtualStart) settings.virtualStart = kVirtualStart;
    TakeFaults();
    Start();
}

Driver::~Driver() = default;

void Driver::Restart() {
    // Read while the old engine still runs, so that the app's clock carries on from there instead
    // of jumping back to its first start.
    options.engine.virtualStart = Clock::Get().WallTime();
    // The old engine is destroyed before Start makes the next one, so the two never overlap on the
    // global services and the data folder.
    running.reset();
    Start();
}

void Driver::Start() {
    running = std::make_unique<Engine>(options.engine);
    frames = 0;
    const char* first = app::FirstScene(options.engine.config);
    if (options.scene.empty()) return Open(first);
    if (!World::HasScene(options.scene)) throw std::runtime_error("there is no scene '" + options.scene + "'");
    // The first scene needs no detour, and without a menu scene there is none to take.
    if (options.scene == first || !World::HasScene(kMenuScene)) return Open(options.scene);
    Open(first);
    OpenFromMenu();
}

void Driver::OpenFromMenu() {
    constexpr double kFadeSeconds = 1;
    const auto reach = [&](const std::string& name) {
        if (!WaitUntil([&] { return scene() == name; }))
            throw std::runtime_error("the scene '" + name + "' did not open");
    };
    reach(kMenuScene);
    // Lets the menu finish fading in before another scene is asked for.
    Wait(kFadeSeconds);
    if (options.scene == kMenuScene) return;
    // Loads the scene directly when the message to the transition object is not taken.
    if (!World::Get().Send(kTransitionObject, "OpenScene", options.scene)) World::Get().LoadScene(options.scene);
    reach(options.scene);
}

void Driver::Frames(int count) {
    // Frames are counted even while the app is paused or has quit, so time() moves on and
    // WaitUntil still runs out.
    for (int frame = 0; frame < count; ++frame, ++frames) {
        if (running->paused() || running->quitRequested()) continue;
        // A request takes real time while the clock is virtual; without this sleep, thousands of
        // frames could pass before the answer arrives.
        if (Http::Get().busy()) std::this_thread::sleep_for(std::chrono::duration<float>(Clock::kFrameSeconds));
        running->Step(Clock::kFrameSeconds);
        if (options.afterEachFrame) options.afterEachFrame();
    }
}

void Driver::Wait(double seconds) {
    // A wait above zero runs at least one frame: 0.001 seconds rounds to 0 frames and is raised to
    // 1, while 0 seconds runs none.
    Frames(std::max<int>(std::lround(seconds * kFramesPerSecond), seconds > 0));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that comes true in the last frame still
    // counts.
    for (const double end = time() + seconds; !condition(); Frames()) {
        if (time() >= end) return false;
    }
    return true;
}

void Driver::Down(int finger, Vec2 point) {
    Input::Get().FingerDown(finger, Flipped(point));
    Frames();
}

void Driver::Move(int finger, Vec2 point) {
    Input::Get().FingerMove(finger, Flipped(point));
    Frames();
}

void Driver::Up(int finger) {
    Input::Get().FingerUp(finger);
    Frames();
}

void Driver::Back() {
    Input::Get().KeyPress(Key::Back, true);
    Frames();
    // The release gets no frame of its own; it is in place when the next one runs.
    Input::Get().KeyPress(Key::Back, false);
}

void Driver::Pause() {
    running->SetPaused(true);
    Frames();
}

void Driver::Resume() {
    running->SetPaused(false);
    Frames();
}

void Driver::Rotate() {
    Screen::Get().Hold(!Screen::Get().heldUpright());
    Frames();
}

void Driver::Tap(Vec2 point) {
    constexpr int kHeldFrames = 3;
    Down(0, point);
    // With the frame in Down, the finger rests for four frames before it is lifted.
    Frames(kHeldFrames);
    Up(0);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // The default 0.4 seconds makes 24 moves, one a frame; at least one is made, so the finger
    // always reaches the end point.
    const int steps = std::max<int>(1, std::lround(seconds * kFramesPerSecond));
    Down(0, from);
    for (int step = 1; step <= steps; ++step) Move(0, glm::mix(from, to, static_cast<float>(step) / steps));
    // One more frame at rest on the end point before the finger is lifted.
    Frames();
    Up(0);
}

double Driver::time() const {
    return frames / kFramesPerSecond;
}

std::string Driver::scene() const {
    return World::Get().activeScene();
}

Bitmap Driver::Shot() const {
    return Rasterize(DrawList::Collect());
}

std::vector<SeenObject> Driver::Objects(const std::string& component) const {
    const auto wanted = [&](const auto& part) { return part->TypeName() == component; };
    std::vector<SeenObject> seen;
    for (const auto& root : World::Get().roots()) {
        root->Visit([&](Object& object) {
            if (object.active() && (component.empty() || std::ranges::any_of(object.components(), wanted))) {
                seen.push_back(Inspect(object));
            }
        });
    }
    return seen;
}

SeenObject Driver::Find(const std::string& nameOrPath) const {
    const Object* object = World::Get().Find(nameOrPath);
    if (!object || !object->active()) throw std::runtime_error("no active object " + nameOrPath);
    return Inspect(*object);
}

std::optional<Hint> Driver::CurrentHint() const {
    for (const Pointing* pointing : World::Get().FindAll<Pointing>()) {
        const auto& component = dynamic_cast<const Component&>(*pointing);
        // The first component that points somewhere gives the hint; those without a point are
        // passed over.
        if (const auto point = pointing->PointedAt()) {
            return Hint{Flipped(DrawScope::Of(component.object()).worldToScreen * *point), component.TypeName(),
                        pointing->Pressing()};
        }
    }
    return std::nullopt;
}

std::vector<std::string> Driver::TakeErrors() {
    return TakeFaults();
}

std::vector<std::string> Driver::TakeSounds() {
    return Mixer::Get().TakeStarted();
}

std::vector<std::string> Driver::TakeDeviceCalls() {
    return ScriptedDevice::Get().TakeCalls();
}

}  // namespace drive
