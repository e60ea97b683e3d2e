/*
 * Keeps a marker on the picture being hinted at and makes it pulse at intervals. StartHint chooses
 * the picture, OnLateFrame moves the marker with it and measures its speed on the screen, and the
 * endless Repeat routine plays the pulses. Before each pulse CanPulse uses that speed to judge
 * where the picture will be when the pulse ends.
 */
#include "gameplay/GameSystems/TapSystem/HintRack.h"

#include "engine/render/Drawable.h"
#include "engine/time/Tweens.h"
#include "gameplay/Hint/HintAim.h"

ENGINE_COMPONENT(Quillo::HintRack, "HintRack");

namespace Quillo {

using namespace engine;

namespace {

constexpr float kPulseEverySeconds = 9;  // real time, whatever the game's pace
constexpr float kFadeSeconds = 0.3f;
constexpr float kSqueezeSeconds = 0.5f;
constexpr float kSqueezedScale = 0.8f;
constexpr float kPulseSeconds = 2 * kFadeSeconds + 2 * kSqueezeSeconds;

engine::Vec2 PixelOf(const engine::Object& object) {
    return engine::DrawScope::Of(object).worldToScreen * engine::Vec2(object.position());
}

}  // namespace

void HintRack::Describe(Fields<HintRack>& fields) {
    fields.Add("_list", &HintRack::_list);
    fields.Add("_hint", &HintRack::_hint).Required();
}

void HintRack::Check() const {
    if (!_hint->Get<Image>()) throw std::runtime_error("_hint: the marker needs an Image");
}

void HintRack::OnStart() {
    Launch(Repeat());
}

Routine HintRack::Repeat() {
    for (;;) {
        co_await RealSeconds(kPulseEverySeconds);
        while (!CanPulse()) co_await NextFrame();
        Image& image = HintImage();
        // The routine does not wait for the sequence, so the next 9 seconds count from the start
        // of this pulse, not from its end.
        _actAnim = Sequence(this)
                       .Append(tween::Fade(image, 1, kFadeSeconds))
                       .Append(tween::Scale(*_hint, kSqueezedScale, kSqueezeSeconds))
                       .Append(tween::Scale(*_hint, 1.f, kSqueezeSeconds))
                       .Append(tween::Fade(image, 0, kFadeSeconds));
    }
}

void HintRack::StartHint(const std::string& nameSprite) {
    for (const Ref<Object>& each : _list) {
        if (each && each->name == nameSprite) _skeletonTransform = each;
    }
    if (_skeletonTransform) _moveHint = true;
    // Forgets the old picture's position, so that the jump to the new one is not taken for speed:
    // 500 pixels in a 0.02 second frame would read as 25000 a second.
    lastPixel.reset();
    pixelsPerSecond = Vec2(0);
}

bool HintRack::CanPulse() const {
    if (!_moveHint || !_skeletonTransform) return true;
    const Vec2 size = HintAim::ScreenRect(*_skeletonTransform).size();
    const Vec2 now = PixelOf(*_skeletonTransform);
    // A pulse lasts 0.3 + 0.5 + 0.5 + 0.3 = 1.6 seconds, so a picture moving at 100 pixels a
    // second is also tested 160 pixels further on.
    return HintAim::Clear(now, size, _skeletonTransform.get()) &&
           HintAim::Clear(now + pixelsPerSecond * kPulseSeconds, size, _skeletonTransform.get());
}

void HintRack::OnLateFrame(float seconds) {
    if (!_moveHint || !_skeletonTransform) return;
    _hint->SetPosition(_skeletonTransform->position());
    const Vec2 pixel = PixelOf(*_skeletonTransform);
    // A frame of no length keeps the last speed instead of dividing by zero.
    if (lastPixel && seconds > 0) pixelsPerSecond = (pixel - *lastPixel) / seconds;
    lastPixel = pixel;
}

std::optional<Vec2> HintRack::PointedAt() const {
    if (!_moveHint || !_hint || !_hint->active() || HintImage().color.a <= 0) return std::nullopt;
    return Vec2(_hint->position());
}

}  // namespace Quillo
