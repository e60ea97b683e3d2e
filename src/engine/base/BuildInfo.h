// Facts that the build bakes into the program.
#pragma once

namespace engine::build {

const char* Version();
const char* AssetsFolder();
const char* TestAssetsFolder();

}  // namespace engine::build
