/*
 * Waits `_delay` seconds in a routine and then raises the wired event. `InvokeAction` starts the
 * wait and `ResetActionDelay` stops it through the shared handle.
 */
#include "core/Components/PostponedAction.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(PostponedAction, "PostponedAction");

void PostponedAction::Describe(Fields<PostponedAction>& fields) {
    fields.Add("_delay", &PostponedAction::_delay);
    fields.Add("_actionResponse", &PostponedAction::_actionResponse);
    fields.Action("InvokeAction", &PostponedAction::InvokeAction);
    fields.Action("ResetActionDelay", &PostponedAction::ResetActionDelay);
}

void PostponedAction::InvokeAction() {
    // Each call starts a wait of its own; the handle is overwritten and refers to the newest.
    _routine = Start(RespondLater());
}

void PostponedAction::ResetActionDelay() {
    _routine.Stop();
}

Routine PostponedAction::RespondLater() {
    co_await Seconds(_delay);
    _actionResponse.Raise();
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
