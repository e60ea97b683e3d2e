// The frame last drawn in software, kept so that the next one is drawn again only where its draw list changed.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Where the frames of two lists may differ, as a few areas in whole pixels that lie apart: the tiles holding every
/// pixel that may be changed by a batch that is in one list but not, in the same order among the others, in the other,
/// less the tiles where such a batch and the one in its place in the other list lay the same pixels (`AlikeBatches`).
/// Empty when they look alike; the whole screen when their size or background differ, or when most of it would be drawn
/// again anyway.
std::vector<Rect> Damage(const DrawList& before, const DrawList& after);

/// The frame drawn last and its list, from which the next frame is drawn where it differs. Also keeps what the batches
/// at the bottom of the list draw alone while they stay the same, so that an area drawn again starts from them.
class KeptFrame {
public:
    /// Draws the list over the frame drawn last, only where `Damage` says they differ, and returns those areas: the
    /// whole frame when there is none yet.
    const std::vector<Rect>& Draw(DrawList list);
    /// Every pixel as `Rasterize` gives it for the list drawn last.
    const Bitmap& frame() const { return kept; }
    /// The next frame is drawn whole.
    void Forget() { drawn.reset(); }

    /// For each row of tiles that a batch may change: the row, its first tile and its last.
    using Reached = std::vector<std::array<int, 3>>;

private:
    std::optional<DrawList> drawn;
    std::vector<std::optional<Reached>> reached;  // for each batch drawn, once found
    Bitmap kept;
    std::vector<Rect> areas;
    // What the batches at the bottom of the list, alike for a while, draw alone.
    Bitmap beneath;
    size_t beneathBatches = 0;
    size_t steadyBatches = 0;  // alike at the bottom in the last frame
    int steadyFrames = 0;      // in a row
};

}  // namespace engine
