/*
 * Writes the flag straight to the engine's shared input, so it applies everywhere.
 */
#include "core/ScreenUtils/MultiTouchManager.h"

#include "engine/input/Input.h"

namespace CoreUtils::MultiTouch {

void MultiTouchManager::EnableMultiTouches(bool enabled) {
    engine::Input::Get().multiTouch = enabled;
}

}  // namespace CoreUtils::MultiTouch
