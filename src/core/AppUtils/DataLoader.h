// Loads one settings asset on request and reports the result through scene-wired events.
#pragma once

#include "core/AppUtils/SerializedEvents.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage {

class DataLoader : public engine::Component {
public:
    static void Describe(engine::Fields<DataLoader>& fields);

    /// The answer comes in a later frame.
    void LoadAsset() { Launch(Load()); }

private:
    /// The address of assets/settings.
    static constexpr std::string_view kSettingsAddress = "Assets/Settings/";

    engine::Routine Load();

    Events::AssetSerializedEvent _onLoadSuccess;
    Events::CustomSerializedEvent _onLoadFail;
    std::string _path{kSettingsAddress};
    std::string _assetName;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage
