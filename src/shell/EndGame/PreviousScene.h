// Where a game goes back to.
#pragma once

#include <string>

namespace CoreUtils {
class SceneTransition;
}

namespace Quillo {

/// The scene the game was entered from, except that the menu is reached through the clearing scene.
std::string SceneToReturnTo(const CoreUtils::SceneTransition& transition);

}  // namespace Quillo
