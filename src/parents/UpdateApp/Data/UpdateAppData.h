// The records of the version check: its settings, the store table, the reply, and the terms of the pop-up's texts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SettingsAsset.h"
#include "engine/scene/Template.h"

namespace Orvel::UpdateApp::Data {

enum class UpdateType { None, Soft, Force };
enum class StoreType { IOS, GooglePlay, Amazon };

/// One row of the store table: this app's page on one store.
struct UpdateDataLink {
    static void Describe(engine::Fields<UpdateDataLink>& fields);
    StoreType Platform() const { return _storePlatform; }
    const std::string& StoreUrl() const { return _storeUrl; }

    StoreType _storePlatform = StoreType::GooglePlay;
    std::string _storeUrl;
};

/// The pop-up's texts, as terms of the localization facility.
struct PopupLocalizationTerms {
    static void Describe(engine::Fields<PopupLocalizationTerms>& fields);

    std::string MainTitleForceText = "force-app-main-title-force";
    std::string MainTitleSoftText = "force-app-main-title-soft";
    std::string SecondTitleText = "force-app-second-title";
    std::string ButtonNowText = "force-app-button-now";
    std::string ButtonLaterText = "force-app-button-later";
    std::string ButtonCloseText = "force-app-button-close";
    std::string FontTerm = "font";
};

/// The update module's settings, shared read-only by all its services.
struct UpdateAppData : engine::SettingsAsset<UpdateAppData> {
    static void Describe(engine::Fields<UpdateAppData>& fields);

    /// The check's full address: `_url` on the version server of the settings, unless it is a whole address
    /// itself. Empty while no version server is set, which leaves the check unstarted.
    std::string URL() const;
    int RequestTimeoutSeconds() const { return _requestTimeoutSeconds; }
    const std::shared_ptr<engine::Template>& UpdatePopupTemplate() const { return _updatePopupTemplate; }
    const PopupLocalizationTerms& Terms() const { return _terms; }
    bool EnableInEditor() const { return _enableInEditor; }
    int BuildNumber() const { return _buildNumber; }
    /// This app's page on the store that the build targets; empty, with an error line, when the table lacks it.
    std::string GetStoreLink() const;

    std::string _url = "/version-manager/shared-api/check-version";
    int _requestTimeoutSeconds = 5;
    std::shared_ptr<engine::Template> _updatePopupTemplate;
    std::vector<UpdateDataLink> _updateDataLinks;
    PopupLocalizationTerms _terms;
    bool _enableInEditor = false;
    int _buildNumber = 0;
};

struct VersionModel {
    std::optional<std::string> Display;
    std::optional<std::string> Build;
};

/// The version server's reply.
struct UpdateAppRequestModel {
    std::optional<VersionModel> MinimumRequired;
    std::optional<VersionModel> Latest;
};

}  // namespace Orvel::UpdateApp::Data

namespace Orvel::UpdateApp {

struct UpdateAppExtensions {
    static Data::StoreType CurrentStoreType();
    static std::string GetPlatformName(Data::StoreType storeType);
};

}  // namespace Orvel::UpdateApp
