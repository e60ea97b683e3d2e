/*
 * Joins path and asset name into an address, loads the settings asset it names and raises exactly
 * one of two events, for success or for failure.
 */
#include "core/AppUtils/DataLoader.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage {

void DataLoader::Describe(engine::Fields<DataLoader>& fields) {
    fields.Add("_onLoadSuccess", &DataLoader::_onLoadSuccess);
    fields.Add("_onLoadFail", &DataLoader::_onLoadFail);
    fields.Add("_path", &DataLoader::_path);
    fields.Add("_assetName", &DataLoader::_assetName);
    fields.Action("LoadAsset", &DataLoader::LoadAsset);
}

engine::Routine DataLoader::Load() {
    // Composed before the wait, so later changes to the fields do not affect this load.
    const std::string address = _path + _assetName;
    co_await engine::NextFrame();

    std::shared_ptr<Events::LoadedAsset> asset;
    if (address.starts_with(kSettingsAddress)) {
        // Strips the prefix: "Assets/Settings/Sounds" loads "Sounds". Any other address leaves the
        // asset null and counts as failed.
        engine::Guarded(this, [&] { asset = Events::LoadedAsset::Load(address.substr(kSettingsAddress.size())); });
    }
    if (asset) {
        engine::Log("Asset has been loaded: [" + asset->name + "]");
        _onLoadSuccess.Raise(asset);
    } else {
        engine::Log("Asset load has failed!");
        _onLoadFail.Raise();
    }
}

ENGINE_COMPONENT(DataLoader, "DataLoader");

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage
