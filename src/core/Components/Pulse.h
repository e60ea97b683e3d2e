// Draws the eye to its object: a pause, a few beats, and again.
#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class Pulse : public engine::Component {
public:
    static void Describe(engine::Fields<Pulse>& fields);

    void Play();
    /// The count of beats is kept, so the next `Play` finishes them before it pauses.
    void Stop();

private:
    void OnCreate() override { _counter = _pulseCount; }
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Beat();

    int _pulseCount = 2;
    float _pulseTime = 0.5f;  // each way
    float _pulseDelay = 5;
    float _pulseScale = 1.1f;
    bool _isPlayingOnEnable = true;
    int _counter = 0;
    engine::RoutineHandle beating;
    engine::Tween scaling;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
