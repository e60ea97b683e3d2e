/*
 * Passes a scene name from a scene action to the shared `SceneTransition`, and starts the routine
 * it returns.
 */
#include "core/Components/SceneSwitcher.h"

#include "core/SceneTransition/SceneTransition.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

namespace {

constexpr float kSeconds = 1;

}  // namespace

ENGINE_COMPONENT(SceneSwitcher, "SceneSwitcher");

void SceneSwitcher::Describe(engine::Fields<SceneSwitcher>& fields) {
    fields.Action("GoToScene", &SceneSwitcher::GoToScene);
}

void SceneSwitcher::GoToScene(std::string sceneName) {
    // `GoToScene` does not wait for the change to finish; the started routine carries it on.
    Start(CoreUtils::SceneTransition::_instance().LoadSceneAsyncWithTransition(std::move(sceneName), kSeconds));
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
