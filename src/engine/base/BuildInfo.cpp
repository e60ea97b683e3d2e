/*
 * Wraps three macros, which must be defined when this is compiled, in functions.
 */
#include "engine/base/BuildInfo.h"

namespace engine::build {

const char* Version() {
    return VERSION;
}
const char* AssetsFolder() {
    return ASSETS_DIR;
}
const char* TestAssetsFolder() {
    return TEST_ASSETS_DIR;
}

}  // namespace engine::build
