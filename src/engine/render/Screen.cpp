/*
 * Keeps the screen's size in step with its orientation: wishes are only recorded, and the step at
 * each frame start swaps width and height if they call for it.
 */
#include "engine/render/Screen.h"

namespace engine {

Screen::Screen(int width, int height, float dpi)
    : pixelsWide(width), pixelsHigh(height), density(dpi), isHeldUpright(height > width) {}

void Screen::Step() {
    bool upright = wanted == Orientation::Portrait || wanted == Orientation::PortraitUpsideDown;
    if (wanted == Orientation::Automatic) {
        const bool mayStand = allowed.portrait || allowed.portraitUpsideDown;
        const bool mayLie = allowed.landscapeLeft || allowed.landscapeRight;
        if (!mayStand && !mayLie) return;
        upright = mayStand && (isHeldUpright || !mayLie);
    }
    // A square never counts as portrait, so without the second test an upright wish would raise
    // the event every frame.
    if (upright == portrait() || pixelsWide == pixelsHigh) return;
    std::swap(pixelsWide, pixelsHigh);
    Rotated.Raise();
}

}  // namespace engine
