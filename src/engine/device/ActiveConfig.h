// Makes a `Config` the one that `Config::Get` gives while the engine runs.
#pragma once

#include "engine/base/Service.h"
#include "engine/device/Config.h"

namespace engine {

struct ActiveConfig : Service<ActiveConfig> {
    explicit ActiveConfig(Config values) : values(std::move(values)) {}

    const Config values;
};

}  // namespace engine
