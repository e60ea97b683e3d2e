// Draws a frame in software, for screenshots and for machines without a GPU.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Samples bilinearly and smooths slanted outlines. The same list always gives the same pixels.
Bitmap Rasterize(const DrawList& list);

}  // namespace engine
