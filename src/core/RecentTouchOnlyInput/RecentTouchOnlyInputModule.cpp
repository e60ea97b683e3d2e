/*
 * Feeds the pointer module at most one touch a frame. The rule component runs first and may raise
 * OnTouchCancel, which ends the old press here before the touch that now holds the role is
 * processed.
 */
#include "core/RecentTouchOnlyInput/RecentTouchOnlyInputModule.h"

namespace Orvel::RecentTouchOnlyInput {

ENGINE_COMPONENT(RecentTouchOnlyInputModule, "RecentTouchOnlyInputModule");

void RecentTouchOnlyInputModule::Describe(engine::Fields<RecentTouchOnlyInputModule>& fields) {
    PointerInputModule::Describe(fields.As<PointerInputModule>());
}

void RecentTouchOnlyInputModule::OnCreate() {
    _input = object().Require<RecentTouchOnlyInput>();
    _input->OnTouchCancel.Subscribe(this, [this](const engine::Touch& touch) { CancelTouch(touch); });
}

void RecentTouchOnlyInputModule::ProcessTouches() {
    _input->ProcessTouches();
    if (_input->IsMostRecentFingerDown()) ProcessTouch(_input->MostRecentTouch());
}

}  // namespace Orvel::RecentTouchOnlyInput
