// Where content sits in a box that is larger than it.
#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that lies to the left of (x) and above (y) content so aligned: 0, 0.5 or 1.
inline Vec2 SpareShare(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row)};
}

}  // namespace engine
