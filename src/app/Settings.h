// Finds and reads the settings file, and knows the default data directory.
#pragma once

#include <string>

#include "engine/device/Config.h"

namespace app {

/// The defaults, overridden by the file at `path` or, when that is empty, by the user's own config.yaml if there is
/// one. Throws `engine::DataError`, whose text gives the file's name, the line and the reason.
engine::Config LoadSettings(const std::string& path);

/// The same for a file's text.
engine::Config ParseSettings(const std::string& yaml, const std::string& fileName);

/// "$XDG_DATA_HOME/orvel".
std::string DefaultDataDirectory();

}  // namespace app
