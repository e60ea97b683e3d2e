// What the app and the driver share in starting up.
#pragma once

#include <string>
#include <utility>

#include "engine/device/Config.h"

namespace app {

inline constexpr const char* kFirstScene = "Intro";
/// The first scene when the settings ask for the product's bundle before the menu.
inline constexpr const char* kBundleFirstScene = "CustomIntro";

/// The scene that the app opens with, by the settings' `intro`.
inline const char* FirstScene(const engine::Config& config) {
    return config.intro == engine::Config::Intro::Bundle ? kBundleFirstScene : kFirstScene;
}

/// Reads "WIDTHxHEIGHT"; throws when it is malformed or absurd.
std::pair<int, int> ParseSize(const std::string& text);

/// The assets installed beside the program, or else those of the build.
std::string FindAssets();

/// Sends the log to a size-bounded file in the data directory. Errors, or with `verbose` all lines, also go to
/// standard error.
void StartLog(const std::string& dataDirectory, bool verbose);

}  // namespace app
