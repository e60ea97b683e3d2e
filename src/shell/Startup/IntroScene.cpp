/*
 * Registers the plain start with the engine under its class name.
 */
#include "shell/Startup/InitialSettings.h"

namespace CoreUtils {

ENGINE_COMPONENT(IntroScene, "IntroScene");

}  // namespace CoreUtils
