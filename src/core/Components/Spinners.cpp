/*
 * Animates loading spinners frame by frame. `LoadImagePAD` steps a radial fill back and forth, and
 * `Filler` turns a child image to match its parent's fill. Both read `fillClockwise`, which sets
 * the direction.
 */
#include "core/Components/Spinners.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFillPerFrame = 0.01f;
constexpr float kTurnPerFrame = -1;  // degrees

}  // namespace

ENGINE_COMPONENT(Filler, "Filler");
ENGINE_COMPONENT(LoadImagePAD, "LoadImagePAD");
ENGINE_COMPONENT(RotateObject, "RotateObject");

void Filler::Describe(engine::Fields<Filler>& fields) {
    fields.Add("parentImage", &Filler::parentImage).Required();
    fields.Add("childImage", &Filler::childImage).Required();
}

void Filler::OnFrame(float) {
    // A quarter fill, 0.25, gives -90 degrees when clockwise and 90 otherwise.
    fillDegrees = parentImage->fillAmount * (parentImage->fillClockwise ? -360.f : 360.f);
    childImage->object().angle = fillDegrees;
}

void LoadImagePAD::OnStart() {
    load_image = object().Get<engine::Image>();
}

void LoadImagePAD::OnFrame(float) {
    if (load_image) {
        engine::Image& image = *load_image;
        const float step = image.fillClockwise ? kFillPerFrame : -kFillPerFrame;
        // Kept to whole hundredths, so that the ends are met exactly, at the hundredth frame.
        image.fillAmount = std::clamp(std::round((image.fillAmount + step) / kFillPerFrame) * kFillPerFrame, 0.f, 1.f);
        // `fillClockwise` also remembers whether the ring is filling or emptying, so flipping it
        // at 1 and at 0 reverses the steps from the next frame on.
        if (image.fillAmount == 1) image.fillClockwise = false;
        if (image.fillAmount == 0) image.fillClockwise = true;
    }
    // The object turns even when it has no image to fill.
    object().Turn(kTurnPerFrame);
}
