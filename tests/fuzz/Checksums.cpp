// layer: shell
// The bundles' checksum list from the server.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/AssetBundle/AssetBundleManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CoreUtils::AssetBundleManager::ParseChecksums(text);
    return 0;
}
