// Raises a scene-wired event some time after it is asked to.
#pragma once

#include "engine/scene/SceneEvent.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class PostponedAction : public engine::Component {
public:
    static void Describe(engine::Fields<PostponedAction>& fields);

    void InvokeAction();
    /// Calls off the latest request only.
    void ResetActionDelay();

private:
    engine::Routine RespondLater();

    float _delay = 1;
    engine::SceneEvent<> _actionResponse;
    engine::RoutineHandle _routine;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
