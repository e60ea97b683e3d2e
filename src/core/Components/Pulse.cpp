/*
 * Scales its object up and back in a routine that repeats until stopped. `Play` and `Stop` work on
 * the `beating` and `scaling` handles, while `_counter` carries the place in the series from one
 * run to the next.
 */
#include "core/Components/Pulse.h"

#include "engine/time/Tweens.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(Pulse, "Pulse");

void Pulse::Describe(Fields<Pulse>& fields) {
    fields.Add("_pulseCount", &Pulse::_pulseCount);
    fields.Add("_pulseTime", &Pulse::_pulseTime);
    fields.Add("_pulseDelay", &Pulse::_pulseDelay);
    fields.Add("_pulseScale", &Pulse::_pulseScale);
    fields.Add("_isPlayingOnEnable", &Pulse::_isPlayingOnEnable);
    fields.Action("Play", &Pulse::Play);
    fields.Action("Stop", &Pulse::Stop);
}

void Pulse::OnEnable() {
    if (_isPlayingOnEnable) Play();
}

void Pulse::OnDisable() {
    tween::Kill(transform());
    Stop();
}

void Pulse::Play() {
    // A second `Play` during a run is ignored, so two routines never scale the object at once.
    if (!beating.running()) beating = Launch(Beat());
}

void Pulse::Stop() {
    beating.Stop();
    scaling.Kill();
}

Routine Pulse::Beat() {
    for (;;) {
        // `_counter` starts equal to `_pulseCount`, so the pause comes first: with 2 the order is
        // pause, beat, beat, pause.
        if (_counter == _pulseCount) {
            _counter = 0;
            co_await Seconds(_pulseDelay);
        }
        // Counted before the beat is played, so one cut short by `Stop` counts as done.
        ++_counter;
        scaling = tween::Scale(transform(), _pulseScale, _pulseTime).Eased(Ease::InOutSine);
        co_await scaling;
        scaling = tween::Scale(transform(), 1.f, _pulseTime).Eased(Ease::InOutSine);
        co_await scaling;
    }
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
