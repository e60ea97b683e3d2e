// layer: engine
// A downloaded bundle: the check of its zip and, when that passes, its unpacking, which must stay in its folder.
#include "engine/bundle/Bundle.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path& Scratch() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("orvel-fuzz-bundle-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path zip = Scratch() / "in.zip";
    const fs::path box = Scratch() / "box";
    const fs::path folder = box / "bundle";
    {
        std::ofstream out(zip, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const engine::BundleLimits limits{.maxEntries = 64, .maxBytes = 4 << 20};
    const engine::BundleCheck check = engine::CheckBundle(zip.string(), limits);
    if (check.manifest.has_value() == !check.error.empty()) std::abort();
    if (check.manifest) {
        fs::remove_all(box);
        fs::create_directories(box);
        std::string error;
        const auto bundle = engine::Bundle::Unpack(zip.string(), folder.string(), error, limits);
        // Whatever was written lies inside the bundle's folder, and nothing is a link.
        for (const auto& entry : fs::recursive_directory_iterator(box)) {
            if (entry.is_symlink()) std::abort();
            const fs::path relative = entry.path().lexically_relative(folder);
            if (relative.empty() || *relative.begin() == "..") std::abort();
        }
        if (bundle) bundle->SceneNames();
    }
    return 0;
}
