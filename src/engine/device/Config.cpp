/*
 * Reads the configuration from the `ActiveConfig` service, which throws when none exists.
 */
#include "engine/device/Config.h"

#include "engine/device/ActiveConfig.h"

namespace engine {

const Config& Config::Get() {
    return ActiveConfig::Get().values;
}

}  // namespace engine
