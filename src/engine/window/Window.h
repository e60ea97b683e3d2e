// The real window, which stands in for a phone or tablet, and the loop that runs an engine in it.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/Engine.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Presenter;

class Window {
public:
    /// Throws, with a line fit to show, when there is no display.
    Window(const std::string& title, int width, int height, bool fullscreen);
    ~Window();

    /// The window's size at start becomes the screen.
    void DescribeScreen(EngineOptions& options) const;
    /// Returns when the app or the user quits.
    void Run(Engine& engine);
    /// How many frames the window has shown that differed from the one before; may be read on any thread.
    long framesShown() const { return shown; }

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);

    SDL_Window* window = nullptr;
    std::unique_ptr<Presenter> presenter;
    std::atomic<long> shown = 0;
};

}  // namespace engine
