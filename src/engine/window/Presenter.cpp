/*
 * Scales a draw list from the screen's size to the window and shows it through an SDL renderer or
 * the window's surface. The constructor chooses once; a null renderer means software from then on.
 * Show skips a frame that looks like the last one, fits others to Viewport and hands them to
 * DrawOnGpu or DrawInSoftware. After Invalidate the next Show draws in any case.
 */
#include "engine/window/Presenter.h"

#include <SDL.h>
#include <unistd.h>

#include <glm/common.hpp>

#include "engine/render/Rasterizer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// The colours already carry their alpha, so the source is added in full and only what lies beneath
// is weakened.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(Rect rect) {
    // Rounds the edges, not the size, so that neighbours sharing an edge at 10.4 both put it at 10
    // and leave no gap.
    const glm::ivec2 min = glm::round(rect.min), max = glm::round(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

SDL_Color Premultiplied(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

/// Without a render device OpenGL is emulated, which starts and draws more slowly than our own rasteriser.
bool MayHaveGpu() {
    // A driver named in the hint counts even where none of the devices is found.
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) || access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0;
}

}  // namespace

Presenter::Presenter(SDL_Window* window) : window(window) {
    // SDL reads this hint when a texture is created, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (MayHaveGpu()) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Not every SDL backend supports custom blending. Without it premultiplied colours would come
    // out wrong, so the renderer is given up for software.
    if (renderer && SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) != 0) {
        SDL_DestroyRenderer(std::exchange(renderer, nullptr));
    }
    if (!renderer && SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
        // Keeps SDL from putting the window's surface on the screen through a renderer of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Log(renderer ? "Drawing on the GPU" : "Drawing in software");
}

Presenter::~Presenter() {
    // The textures belong to the renderer and have to be destroyed before it.
    uploads.clear();
    if (renderer) SDL_DestroyRenderer(renderer);
}

Vec2 Presenter::OutputSize() const {
    glm::ivec2 size(1);
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    return size;
}

Rect Presenter::Viewport() const {
    const Vec2 output = OutputSize(), screen = Screen::Get().size();
    // A screen of 800 by 600 in a window of 1000 by 600 gets the scale min(1.25, 1) = 1 and lies
    // at (100, 0), with a bar of 100 on either side. The minimum size of 1 below keeps ToScreen
    // from dividing by zero.
    const Vec2 size = glm::round(screen * std::min(output.x / screen.x, output.y / screen.y));
    const Vec2 corner = glm::floor((output - size) / 2.f);
    return {corner, corner + glm::max(size, 1.f)};
}

Vec2 Presenter::ToScreen(Vec2 fraction) const {
    const Rect viewport = Viewport();
    const Vec2 inside = (fraction * OutputSize() - viewport.min) / viewport.size();
    // The window counts y from the top and the screen from the bottom. Points on the bars fall
    // outside the screen's range.
    return Vec2(inside.x, 1 - inside.y) * Screen::Get().size();
}

bool Presenter::Show(DrawList list) {
    // The lists are compared before scaling, so the window's size plays no part; a resize has to
    // be announced through Invalidate.
    if (upToDate && list.LooksLike(shown)) return false;
    // Without this, software drawing would renew only the changed areas of a window that has lost
    // everything.
    if (!upToDate) kept.Forget();
    shown = list;
    upToDate = true;
    // Uploads are found by the bitmap's address, which a new bitmap may take over once the old one
    // is freed. Dead entries go first, so that no old copy is shown in its place.
    std::erase_if(uploads, [](const auto& entry) { return entry.second.source.expired(); });

    const Vec2 size = Viewport().size(), factor = size / Vec2(list.width, list.height);
    list.width = size.x;
    list.height = size.y;
    for (DrawList::Batch& batch : list.batches) {
        batch.clip = {glm::round(batch.clip.min * factor), glm::round(batch.clip.max * factor)};
        for (Vertex& vertex : batch.vertices) vertex.position *= factor;
    }
    renderer ? DrawOnGpu(list) : DrawInSoftware(std::move(list));
    return true;
}

SDL_Texture* Presenter::Uploaded(const DrawList::Batch& batch) {
    const Bitmap* bitmap = batch.SuitableBitmap();
    if (!bitmap) return nullptr;
    // The entry is made before the copy. If the copy fails, the null stays, and the error is not
    // logged again in each frame while the texture lives.
    const auto [entry, isNew] = uploads.try_emplace(bitmap, Upload{batch.texture});
    if (!isNew) return entry->second.copy.get();
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap->width, bitmap->height);
    if (!copy) {
        LogError(fmt::format("Cannot hand the picture '{}' to the GPU: {}", batch.texture->name, SDL_GetError()));
        return nullptr;
    }
    entry->second.copy.reset(copy, SDL_DestroyTexture);
    SDL_UpdateTexture(copy, nullptr, bitmap->pixels.data(), bitmap->width * sizeof(uint32_t));
    SDL_SetTextureBlendMode(copy, PremultipliedBlending());
    return copy;
}

void Presenter::DrawOnGpu(const DrawList& list) {
    // The last batch drawn left its clip set, which would cut off the background fill.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect viewport = ToSdl(Viewport());
    // From here on positions and clips count from the viewport's corner, so the batches need no
    // shift.
    SDL_RenderSetViewport(renderer, &viewport);
    const SDL_Color background = Premultiplied(list.background.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderFillRect(renderer, nullptr);

    std::vector<SDL_Vertex> vertices;
    for (const DrawList::Batch& batch : list.batches) {
        SDL_Texture* texture = Uploaded(batch);
        // A batch without a texture is plain colour and is drawn; one whose upload failed would
        // turn into a solid shape, so it is left out.
        if (batch.texture && !texture) continue;
        vertices.clear();
        for (const Vertex& vertex : batch.vertices) {
            // SDL refuses the whole call if one coordinate lies outside 0 to 1.
            const Vec2 uv = glm::clamp(vertex.uv, 0.f, 1.f);
            vertices.push_back({{vertex.position.x, vertex.position.y}, Premultiplied(vertex.color), {uv.x, uv.y}});
        }
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), batch.indices.data(),
                           batch.indices.size());
    }
    SDL_RenderPresent(renderer);
}

void Presenter::DrawInSoftware(DrawList list) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));
    // A different surface holds nothing of the earlier frames, so everything has to be drawn
    // again.
    if (std::exchange(keptFor, target) != target) kept.Forget();
    // Only the areas whose draw list changed are drawn again, and only they are put into the window.
    const std::vector<Rect>& areas = kept.Draw(std::move(list));
    const Bitmap& frame = kept.frame();
    // Wraps the frame's pixels without copying them; the frame must stay unchanged until the
    // surface is freed. The blits only read it, hence the const_cast.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.pixels.data()), frame.width, frame.height, 32,
                                           frame.width * sizeof(uint32_t), SDL_PIXELFORMAT_RGB888);
    const SDL_Rect viewport = ToSdl(Viewport());
    const bool whole = areas.size() == 1 && areas.front().size() == Vec2(frame.width, frame.height);
    std::vector<SDL_Rect> shownAreas;
    if (whole) {
        // The bars are painted only along with a whole frame; partial updates leave them as they
        // are.
        if (viewport.w != target->w || viewport.h != target->h) SDL_FillRect(target, nullptr, 0);
        SDL_Rect into = viewport;
        SDL_BlitSurface(source, nullptr, target, &into);
    } else {
        for (const Rect& area : areas) {
            SDL_Rect from = ToSdl(area), into = {from.x + viewport.x, from.y + viewport.y, from.w, from.h};
            // Noted before the blit, because SDL writes the clipped rectangle back into its target
            // argument.
            shownAreas.push_back(into);
            SDL_BlitSurface(source, &from, target, &into);
        }
    }
    SDL_FreeSurface(source);
    if (whole) {
        SDL_UpdateWindowSurface(window);
    } else if (!shownAreas.empty()) {
        SDL_UpdateWindowSurfaceRects(window, shownAreas.data(), static_cast<int>(shownAreas.size()));
    }
}

}  // namespace engine
