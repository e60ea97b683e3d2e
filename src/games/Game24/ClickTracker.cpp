/*
 * Registers the flag and its setter, so that a scene can store the one and call the other.
 */
#include "games/Game24/ClickTracker.h"

namespace Quillo {

ENGINE_COMPONENT(ClickTracker, "ClickTracker");

void ClickTracker::Describe(engine::Fields<ClickTracker>& fields) {
    fields.Add("canBeClicked", &ClickTracker::canBeClicked);
    fields.Action("SetClickable", &ClickTracker::SetClickable);
}

}  // namespace Quillo
