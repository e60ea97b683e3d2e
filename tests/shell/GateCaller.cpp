/*
 * Opens the parental gate on a click and counts passes and failures, noting inside the success
 * callback whether the gate still says it is shown.
 */
#include "shell/GateCaller.h"

#include "parents/ParentalGateMath/ParentalGateMath.h"

ENGINE_COMPONENT(TestGateCaller, "TestGateCaller");

void TestGateCaller::OnStart() {
    object().Require<engine::Button>().Clicked.Subscribe(this, [this] {
        using ParentalGateMathUtils::ParentalGateMath;
        ParentalGateMath::instance()->Show(
            this,
            [this] {
                ++passed;
                shownWhilePassing = ParentalGateMath::IsShown();
            },
            [this] { ++failed; }, true);
    });
}
