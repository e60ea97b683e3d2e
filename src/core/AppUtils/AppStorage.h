// Text and picture files in a section's folder of the persistent data folder.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/AppUtils/AppSection.h"
#include "engine/base/Service.h"

namespace engine {
class Texture;
}

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage {

/// A file is replaced whole or not at all. A refusing disk throws, and so does a name that leads out of its folder.
class AppStorage {
public:
    static void SetDomain(std::string domain) { *CdnDomain = std::move(domain); }

    static void SaveJSON(AppSection section, const std::string& fileName, const std::string& json);
    static std::optional<std::string> LoadJSON(AppSection section, const std::string& fileName);
    static void SaveTexture2D(AppSection section, const std::string& fileName, const engine::Texture& texture);
    /// Null when the file is missing or is no picture.
    static std::shared_ptr<engine::Texture> LoadTexture2D(AppSection section, const std::string& fileName);

    /// Section and name are lower-cased.
    static std::string GetPath(AppSection section, const std::string& fileName, const std::string& extension);

    /// The base address of downloaded pictures.
    inline static engine::Global<std::string> CdnDomain;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage
