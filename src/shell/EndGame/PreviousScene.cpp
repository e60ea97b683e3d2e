/*
 * Returns the name of the scene recorded as previous in the transition, replacing the main menu
 * with the clearing scene.
 */
#include "shell/EndGame/PreviousScene.h"

#include "core/SceneTransition/SceneTransition.h"
#include "shell/EndGame/LevelManager.h"

namespace Quillo {

std::string SceneToReturnTo(const CoreUtils::SceneTransition& transition) {
    const std::string& previous = transition.previouSceneName;
    return previous == SceneNames::kMainMenu ? SceneNames::kClearScene : previous;
}

}  // namespace Quillo
