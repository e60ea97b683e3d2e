/*
 * Shows and hides the parts of one colour by starting tweens: the paint blob is scaled, the
 * regions are tinted and faded. The calls do not wait for their tweens, so a caller that needs a
 * step finished must wait out its time; Game30Controller waits 0.5 seconds after ColorImages and
 * again after HidePaintColor, as long as those tweens last.
 */
#include "games/Game30/Game30ColorObject.h"

#include "engine/time/Tweens.h"

namespace Quillo {

using namespace engine;

namespace {

constexpr float kBlobSeconds = 0.5f;
constexpr float kColourSeconds = 0.5f;

}  // namespace

void RendPair::Describe(Fields<RendPair>& fields) {
    fields.Add("rendObjects", &RendPair::rendObjects);
}

void RendPair::StartPulsating() const {
    for (const Ref<PulseAnimator>& animator : rendObjects) animator->StartPulsating();
}

void RendPair::StopPulsating() const {
    for (const Ref<PulseAnimator>& animator : rendObjects) animator->StopPulsating();
}

void Game30ColorObject::Describe(Fields<Game30ColorObject>& fields) {
    fields.Add("paintColor", &Game30ColorObject::paintColor).Required();
    fields.Add("pencil", &Game30ColorObject::pencil).Required();
    fields.Add("coloringObjects", &Game30ColorObject::coloringObjects);
    fields.Add("color", &Game30ColorObject::color);
    fields.Add("_rendPairs", &Game30ColorObject::_rendPairs);
}

// OutBack goes slightly past full size before it settles at 1.
void Game30ColorObject::ShowPaintColor() const {
    tween::Scale(paintColor->object(), 1.f, kBlobSeconds).Eased(Ease::OutBack);
}

void Game30ColorObject::HidePaintColor() const {
    tween::Scale(paintColor->object(), 0.f, kBlobSeconds);
}

void Game30ColorObject::ColorImages() const {
    for (const Ref<Sprite>& region : coloringObjects) tween::Tint(*region, color, kColourSeconds);
}

// Serves both ways: the picture passes 1 to show its regions and 0 to hide them.
void Game30ColorObject::FadeImage(float value, float animTime) const {
    for (const Ref<Sprite>& region : coloringObjects) tween::Fade(*region, value, animTime);
}

}  // namespace Quillo
