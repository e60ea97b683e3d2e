/*
 * Opens an SDL window and drives the engine in it. The constructor starts SDL, makes the window
 * and then the presenter that draws into it; the destructor undoes this in reverse. While the
 * engine is not paused, `Run` handles waiting events, steps the engine by fixed amounts to cover
 * the real time that has passed, and hands the gathered draw list to the presenter. `Handle` turns
 * SDL events into calls on the shared `Input`; window events pause or resume the engine, and a
 * pause makes `Run` block until the next event.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/window/Presenter.h"

namespace engine {
namespace {

using Seconds64 = std::chrono::duration<double>;

/// A frame this early still counts as due, so that a display near 60 Hz gets exactly one step a refresh.
constexpr double kSlackSeconds = 0.002;
constexpr float kUsualDpi = 96;
/// Once this many frames in a row have shown nothing new, the scene is gathered for drawing only every
/// `kStillInterval`th frame, until it changes or anything happens to the window: a still page then costs little, and
/// what starts to move by itself is late by a few hundredths of a second at most.
constexpr int kFramesBeforeStill = 30;
constexpr int kStillInterval = 4;

const std::map<SDL_Keycode, Key> kKeys = {
    {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Submit},
    {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},   {SDLK_d, Key::LetterD},    {SDLK_f, Key::LetterF}};
const std::map<Uint8, MouseButton> kButtons = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                               {SDL_BUTTON_RIGHT, MouseButton::Right},
                                               {SDL_BUTTON_MIDDLE, MouseButton::Middle}};

/// Left to itself, SDL falls back on a driver that shows nothing.
bool DriverIsBlind() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so even `dummy` is accepted then.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}  // namespace

Window::Window(const std::string& title, int width, int height, bool fullscreen) {
    // SDL would otherwise send mouse events for touches as well, and `Handle` would report one
    // finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also arrives as a press, instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this the Wayland client prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // The driver hint must be set by now, since `SDL_Init` picks the driver. `DriverIsBlind` may
    // run only once that has succeeded: until then the driver's name is null, and a `string_view`
    // cannot be built from null.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || DriverIsBlind()) {
        // A constructor that throws gets no destructor call, so SDL is shut down by hand.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // If the desktop's mode cannot be read, the window opens at the size asked for and not
    // fullscreen.
    if (SDL_DisplayMode desktop; fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    presenter = std::make_unique<Presenter>(window);
}

Window::~Window() {
    // As a member the presenter would outlive this body, and so the window it was built on; it has
    // to go first.
    presenter.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::DescribeScreen(EngineOptions& options) const {
    // In pixels, which on a high-density display are more than the window units that mouse events
    // use.
    SDL_GetWindowSizeInPixels(window, &options.screenWidth, &options.screenHeight);
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &options.dpi, nullptr, nullptr) == 0;
    // Covers both a failed query and one that succeeds but reports 0.
    if (!known || options.dpi <= 0) options.dpi = kUsualDpi;
}

void Window::Run(Engine& engine) {
    auto last = std::chrono::steady_clock::now();
    // Starting one whole frame in debt makes the first pass step at once, without sleeping.
    double owed = Clock::kFrameSeconds;  // real time not yet covered by steps
    bool firstFrame = true;
    int unchanged = 0;  // frames in a row that showed nothing new
    while (!engine.quitRequested()) {
        SDL_Event event;
        if (engine.paused()) {
            if (SDL_WaitEvent(&event)) Handle(event, engine);
            // Time spent paused is not owed, so the engine does not race to catch up on resuming.
            last = std::chrono::steady_clock::now();
            unchanged = 0;
            continue;
        }
        // `owed` may be negative here. A step taken 0.002 s early leaves -0.002, which makes the
        // next sleep 0.002 s longer, so early steps do not add up to a faster game.
        std::this_thread::sleep_until(last + Seconds64(Clock::kFrameSeconds - kSlackSeconds - owed));
        for (; SDL_PollEvent(&event); unchanged = 0) Handle(event, engine);
        if (engine.paused()) continue;

        const auto now = std::chrono::steady_clock::now();
        // The cap drops the excess after a long stall, which would otherwise be paid back in a
        // burst of steps.
        owed = std::min<double>(owed + Seconds64(now - std::exchange(last, now)).count(), Clock::kLongestFrameSeconds);
        for (; owed >= Clock::kFrameSeconds - kSlackSeconds; owed -= Clock::kFrameSeconds) {
            engine.Step(Clock::kFrameSeconds);
        }
        const bool still = unchanged >= kFramesBeforeStill && presenter->showing();
        // With `unchanged` at 30 and 31 the drawing is skipped, at 32 the scene is gathered again,
        // then next at 36. The engine has been stepped in either case.
        if (still && unchanged % kStillInterval != 0) {
            ++unchanged;
        } else {
            const bool changed = presenter->Show(DrawList::Collect());
            unchanged = changed ? 0 : unchanged + 1;
            shown += changed;
        }
        TakeFaults();  // they are in the log, and nobody else collects them here
        if (std::exchange(firstFrame, false)) Log("First frame shown");
    }
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = Input::Get();
    const auto fingerAt = [&] { return presenter->ToScreen({event.tfinger.x, event.tfinger.y}); };
    const auto mouseAt = [&](int x, int y) {
        glm::ivec2 size(1);
        SDL_GetWindowSize(window, &size.x, &size.y);
        // Dividing by the window's size gives the 0 to 1 range that SDL already uses for fingers:
        // x = 400 in a window 800 wide becomes 0.5.
        return presenter->ToScreen(Vec2(x, y) / Vec2(size));
    };
    switch (event.type) {
        case SDL_QUIT:
            return engine.RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event, engine);
        case SDL_FINGERDOWN:
            return input.FingerDown(event.tfinger.fingerId, fingerAt());
        case SDL_FINGERMOTION:
            return input.FingerMove(event.tfinger.fingerId, fingerAt());
        case SDL_FINGERUP:
            return input.FingerUp(event.tfinger.fingerId);
        case SDL_MOUSEMOTION:
            return input.MouseMove(mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (!kButtons.contains(event.button.button)) return;
            // `MousePress` takes no position, so the pointer is brought to the place of the click
            // first.
            input.MouseMove(mouseAt(event.button.x, event.button.y));
            return input.MousePress(kButtons.at(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_MOUSEWHEEL:
            return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key down makes SDL repeat the event; just the first press gets through.
            if (event.key.repeat || !kKeys.contains(event.key.keysym.sym)) return;
            return input.KeyPress(kKeys.at(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        default:
            return;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            engine.SetPaused(false);
            return presenter->Invalidate();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // `data1` is the new width and `data2` the height: 600 by 800 passes true, while 800
            // by 600 or a square passes false.
            Screen::Get().Hold(event.window.data2 > event.window.data1);
            return presenter->Invalidate();
        case SDL_WINDOWEVENT_EXPOSED:
            return presenter->Invalidate();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Input::Get().SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        default:
            return;
    }
}

}  // namespace engine
