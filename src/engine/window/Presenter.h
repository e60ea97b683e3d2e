// Puts frames into a window, scaled to fit with bars: by GPU where there is one, otherwise in software.
#pragma once

#include <map>

#include "engine/render/KeptFrame.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Presenter {
public:
    explicit Presenter(SDL_Window* window);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter();

    /// Does nothing, and returns false, when the window already shows the same.
    bool Show(DrawList list);
    /// Whether the window shows the last frame shown, or has lost it.
    bool showing() const { return upToDate; }
    /// The window's content was lost or resized.
    void Invalidate() { upToDate = false; }
    /// From fractions of the window, counted from its top left, to screen pixels.
    Vec2 ToScreen(Vec2 fraction) const;

private:
    struct Upload {
        std::weak_ptr<Texture> source;
        std::shared_ptr<SDL_Texture> copy;
    };

    /// Where the screen lies in the window, in its pixels from the top left.
    Rect Viewport() const;
    Vec2 OutputSize() const;
    void DrawOnGpu(const DrawList& list);
    void DrawInSoftware(DrawList list);
    SDL_Texture* Uploaded(const DrawList::Batch& batch);

    SDL_Window* window;
    SDL_Renderer* renderer = nullptr;  // null without a GPU
    std::map<const Bitmap*, Upload> uploads;
    DrawList shown;
    bool upToDate = false;
    KeptFrame kept;                 // without a GPU
    const void* keptFor = nullptr;  // the window's surface that shows it
};

}  // namespace engine
