/*
 * Maps a name such as "Sounds" to settings/Sounds.yaml, and tests that the file exists first, so
 * that absence gives null.
 */
#include "core/AppUtils/SerializedEvents.h"

#include "engine/base/Assets.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Events {

std::shared_ptr<LoadedAsset> LoadedAsset::Load(const std::string& name) {
    const std::string file = "settings/" + name + ".yaml";
    if (engine::Assets::Get().Find(file).empty()) return nullptr;
    return std::make_shared<LoadedAsset>(LoadedAsset{name, engine::Data::Load(file)});
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Events
