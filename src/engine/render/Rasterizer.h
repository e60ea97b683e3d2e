// Draws a frame in software, for screenshots and for machines without a GPU.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/render/DrawList.h"

namespace engine {

/// Samples bilinearly and smooths slanted outlines. The same list always gives the same pixels.
Bitmap Rasterize(const DrawList& list);
/// Draws the list again only within the areas, in whole pixels and apart, of a frame of its size: each pixel there
/// comes out as `Rasterize` gives it, and every other is left as it was. With `beneath`, what `Rasterize` gives for the
/// first `skipped` batches of the list alone, the areas start from it and those batches are not drawn again.
void RasterizeAreas(const DrawList& list, std::span<const Rect> areas, Bitmap& frame, const Bitmap* beneath = nullptr,
                    size_t skipped = 0);
/// Tells, without drawing them, where two versions of a batch lay the same pixels: where both cover an area wholly,
/// away from their edges, under one and the same tint, and sample there only texels of one value, the same in both, of
/// the same picture. Not knowing is telling "no".
class AlikeBatches {
public:
    AlikeBatches(const DrawList::Batch& before, const DrawList::Batch& after);
    ~AlikeBatches();
    /// Whether every pixel of the area, in whole pixels, comes out of the two batches the same.
    bool AlikeOn(Rect area) const;

private:
    struct Version;
    std::unique_ptr<Version> before, after;
    bool comparable = false;
};

/// Whether, where the processor can, samples of a picture are worked out and laid four at a time (the default) or all
/// one by one. Each pixel comes out the same either way.
void LayInFours(bool allowed);
/// Calls `reached(y, first, end)` for each row of pixels that the batch may change, with the columns from `first` to
/// `end` (excluded) that hold them; a row may come more than once.
void ForEachReachedRow(const DrawList::Batch& batch, const std::function<void(int, int, int)>& reached);
/// The whole pixels that the batch may change, within its clip; empty when it changes none.
Rect DrawnBounds(const DrawList::Batch& batch);

}  // namespace engine
