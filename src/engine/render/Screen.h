// The size, density and orientation of what the app draws on.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace engine {

enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, Automatic };

/// Screen positions are pixels from the bottom left.
class Screen : public Service<Screen> {
public:
    /// The directions that automatic rotation may take.
    struct Allowed {
        bool landscapeLeft = true, landscapeRight = true, portrait = true, portraitUpsideDown = true;
    };

    Screen(int width, int height, float dpi);

    int width() const { return pixelsWide; }
    int height() const { return pixelsHigh; }
    Vec2 size() const { return Vec2(pixelsWide, pixelsHigh); }
    float aspect() const { return size().x / size().y; }
    float dpi() const { return density; }
    bool portrait() const { return pixelsHigh > pixelsWide; }

    /// A forced orientation, or `Automatic`.
    Orientation orientation() const { return wanted; }
    void SetOrientation(Orientation value) { wanted = value; }
    /// Reports how the device is held; the screen follows where it is allowed to.
    void Hold(bool upright) { isHeldUpright = upright; }
    bool heldUpright() const { return isHeldUpright; }
    /// Takes a rotation that is due; runs at the start of each frame.
    void Step();

    Allowed allowed;
    /// Raised after a rotation has exchanged width and height.
    Event<> Rotated;

private:
    int pixelsWide, pixelsHigh;
    float density;
    Orientation wanted = Orientation::Automatic;
    bool isHeldUpright;
};

}  // namespace engine
