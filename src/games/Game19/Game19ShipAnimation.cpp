/*
 * Keeps a vessel rocking with a chain of height tweens that starts itself again at its end; a dip
 * replaces the running chain and then goes back to rocking.
 */
#include "games/Game19/Game19ShipAnimation.h"

#include "engine/time/Tweens.h"

namespace Quillo {

using namespace engine;

ENGINE_COMPONENT(Game19ShipAnimation, "Game19ShipAnimation");

void Game19ShipAnimation::Describe(Fields<Game19ShipAnimation>& fields) {
    fields.Add("yMax", &Game19ShipAnimation::yMax);
    fields.Add("yMin", &Game19ShipAnimation::yMin);
    fields.Add("yShiftValue", &Game19ShipAnimation::yShiftValue);
    fields.Add("halfPeriod", &Game19ShipAnimation::halfPeriod);
    fields.Add("ease", &Game19ShipAnimation::ease);
    fields.Add("loop", &Game19ShipAnimation::loop);
}

void Game19ShipAnimation::UpDownMovements() {
    Object& vessel = object();
    Sequence(&vessel)
        .Append(tween::MoveY(vessel, yMax, halfPeriod).Eased(ease))
        .Append(tween::MoveY(vessel, yMin, halfPeriod).Eased(ease))
        .Then(this, [this] {
            // Tested once per rock, so clearing it lets the vessel finish at yMin. With a
            // halfPeriod of 2, one rock takes 4 seconds.
            if (loop) UpDownMovements();
        });
}

void Game19ShipAnimation::ShiftDown() {
    Object& vessel = object();
    // Without this the old rocking chain would go on setting the height against the dip.
    tween::Kill(vessel);
    Sequence(&vessel)
        .Append(tween::MoveY(vessel, yShiftValue, halfPeriod / 3))
        .Append(tween::MoveY(vessel, yMin, halfPeriod / 2))
        .Then(this, [this] { UpDownMovements(); });
}

}  // namespace Quillo
