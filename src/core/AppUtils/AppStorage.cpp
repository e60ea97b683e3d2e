/*
 * Saves and loads JSON texts and PNG pictures by section and file name. Saving and loading both
 * get their path from GetPath, so what one call writes another finds by the same section and name.
 * A missing file is an empty result, not an exception.
 */
#include "core/AppUtils/AppStorage.h"

#include "core/Helpers/LowerCase.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage {

void AppStorage::SaveJSON(AppSection section, const std::string& fileName, const std::string& json) {
    const std::string path = GetPath(section, fileName, ".json");
    engine::files::Write(path, json);
    engine::Log("Json file created at: " + path);
}

std::optional<std::string> AppStorage::LoadJSON(AppSection section, const std::string& fileName) {
    const std::string path = GetPath(section, fileName, ".json");
    auto text = engine::files::Read(path);
    // Logged as an error, yet the caller still gets an empty optional and must test for it.
    // LoadTexture2D stays silent in the same case.
    if (!text) engine::LogError("NO such a file: " + path);
    return text;
}

void AppStorage::SaveTexture2D(AppSection section, const std::string& fileName, const engine::Texture& texture) {
    const std::string path = GetPath(section, fileName, ".png");
    engine::files::Write(path, texture.EncodePng());
    engine::Log("PNG file created at: " + path);
}

std::shared_ptr<engine::Texture> AppStorage::LoadTexture2D(AppSection section, const std::string& fileName) {
    const auto bytes = engine::files::Read(GetPath(section, fileName, ".png"));
    auto texture = bytes ? engine::Texture::Decode(*bytes) : nullptr;
    // The name is the one asked for, with its case kept, not the lower-cased path.
    if (texture) texture->name = fileName;
    return texture;
}

std::string AppStorage::GetPath(AppSection section, const std::string& fileName, const std::string& extension) {
    // ABTest with "Main" and ".json" becomes abtest/main.json. Names that differ only in case thus
    // share one file, while the extension is added as given.
    return engine::DataFolder::Get().Path(CoreUtils::LowerCase(engine::EnumName(section) + "/" + fileName) + extension);
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage
