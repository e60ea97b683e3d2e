// The real window, which stands in for a phone or tablet, and the loop that runs an engine in it.
#pragma once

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

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);

    SDL_Window* window = nullptr;
    std::unique_ptr<Presenter> presenter;
};

}  // namespace engine
