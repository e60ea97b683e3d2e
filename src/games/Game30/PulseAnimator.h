// Makes a sprite pulse between its resting colour and a bright one, until it is told to stop for good.
#pragma once

#include "engine/render/Sprite.h"

namespace Quillo {

class PulseAnimator : public engine::Component {
public:
    static void Describe(engine::Fields<PulseAnimator>& fields);

    /// Does nothing once stopped.
    void StartPulsating();
    /// For good; the colour stays where it is.
    void StopPulsating();
    /// Stops it, and fades the sprite out.
    void FadeOut(float seconds);

    float _pulsePeriod = 0;
    engine::Ref<engine::Sprite> _rend;  // this object's sprite when unset
    engine::Color _baseColor{0, 0, 0, 0};
    bool _resetWhenStart = true;
    bool _startOnAwake = false;
    engine::Color _pulseColor{0, 0, 0, 0};
    engine::Color _endColor{0, 0, 0, 0};
    bool stopPulse = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void Pulse();
    engine::Sprite& rend();
};

}  // namespace Quillo
