/*
 * Tints the sprite to _pulseColor and then to a transparent copy of it, half a period each, and
 * begins again from the callback of the second tween. StopPulsating breaks this chain by setting
 * stopPulse and killing the running tween. Nothing here clears the flag, so a later StartPulsating
 * returns at once.
 */
#include "games/Game30/PulseAnimator.h"

#include "engine/time/Tweens.h"

namespace Quillo {

using namespace engine;

ENGINE_COMPONENT(PulseAnimator, "PulseAnimator");

void PulseAnimator::Describe(Fields<PulseAnimator>& fields) {
    fields.Add("_pulsePeriod", &PulseAnimator::_pulsePeriod);
    fields.Add("_rend", &PulseAnimator::_rend);
    fields.Add("_baseColor", &PulseAnimator::_baseColor);
    fields.Add("_resetWhenStart", &PulseAnimator::_resetWhenStart);
    fields.Add("_startOnAwake", &PulseAnimator::_startOnAwake);
    fields.Add("_pulseColor", &PulseAnimator::_pulseColor);
}

Sprite& PulseAnimator::rend() {
    if (!_rend) _rend = object().Require<Sprite>();
    return *_rend;
}

void PulseAnimator::OnCreate() {
    _endColor = _pulseColor;
    // Only alpha differs from the bright colour, so the second half fades out without shifting the
    // hue.
    _endColor.a = 0;
    if (_startOnAwake) StartPulsating();
}

void PulseAnimator::OnStart() {
    rend().color = _baseColor;
}

void PulseAnimator::StartPulsating() {
    if (stopPulse) return;
    // Without this a second call would run two chains on one sprite.
    tween::Kill(rend());
    Pulse();
}

void PulseAnimator::Pulse() {
    const float half = _pulsePeriod / 2;
    tween::Tint(rend(), _pulseColor, half).Then(this, [this, half] {
        tween::Tint(rend(), _endColor, half).Then(this, [this] {
            if (!stopPulse) Pulse();
        });
    });
}

void PulseAnimator::FadeOut(float seconds) {
    StopPulsating();
    // Has to follow the stop, which kills the sprite's tweens and would end the fade too.
    tween::Fade(rend(), 0, seconds);
}

void PulseAnimator::StopPulsating() {
    stopPulse = true;
    tween::Kill(rend());
}

}  // namespace Quillo
