// The screen measures of the utility package, and its classes of screen by shape.
#pragma once

#include "core/ScreenUtils/ScreenMetrics.h"

namespace CoreUtils {

enum class ScreenType { Tablet, Phone, LongPhone };

/// Tablet below a long-over-short side of 1.55, long phone above 1.9, phone between.
class ScreenUtils : public ScreenShapes<ScreenType> {};

}  // namespace CoreUtils
