/*
 * Works out which store the build belongs to, and from that the platform name sent with the
 * version check and the page that the update button opens. Addresses come from the module's own
 * settings first, with the engine's settings file filling what is left blank. The Describe
 * functions bind the fields to their names in the settings data.
 */
#include "parents/UpdateApp/Data/UpdateAppData.h"

#include "engine/base/Log.h"
#include "engine/device/Config.h"

namespace Orvel::UpdateApp {

using namespace Data;

StoreType UpdateAppExtensions::CurrentStoreType() {
    const engine::Config& config = engine::Config::Get();
    // The editor counts as iOS even when it is set to Android, and so does every platform other
    // than Android.
    if (config.editor || config.platform != engine::Platform::Android) return StoreType::IOS;
    return config.store == engine::Store::Amazon ? StoreType::Amazon : StoreType::GooglePlay;
}

std::string UpdateAppExtensions::GetPlatformName(StoreType storeType) {
    switch (storeType) {
        case StoreType::GooglePlay:
            return "android";
        case StoreType::Amazon:
            return "amazon";
        default:
            return "ios";
    }
}

namespace Data {

void UpdateDataLink::Describe(engine::Fields<UpdateDataLink>& fields) {
    fields.Add("_storePlatform", &UpdateDataLink::_storePlatform);
    fields.Add("_storeUrl", &UpdateDataLink::_storeUrl);
}

void PopupLocalizationTerms::Describe(engine::Fields<PopupLocalizationTerms>& fields) {
    fields.Add("MainTitleForceText", &PopupLocalizationTerms::MainTitleForceText);
    fields.Add("MainTitleSoftText", &PopupLocalizationTerms::MainTitleSoftText);
    fields.Add("SecondTitleText", &PopupLocalizationTerms::SecondTitleText);
    fields.Add("ButtonNowText", &PopupLocalizationTerms::ButtonNowText);
    fields.Add("ButtonLaterText", &PopupLocalizationTerms::ButtonLaterText);
    fields.Add("ButtonCloseText", &PopupLocalizationTerms::ButtonCloseText);
    fields.Add("FontTerm", &PopupLocalizationTerms::FontTerm);
}

void UpdateAppData::Describe(engine::Fields<UpdateAppData>& fields) {
    fields.Add("_url", &UpdateAppData::_url);
    fields.Add("_requestTimeoutSeconds", &UpdateAppData::_requestTimeoutSeconds);
    fields.Add("_updatePopupTemplate", &UpdateAppData::_updatePopupTemplate);
    fields.Add("_updateDataLinks", &UpdateAppData::_updateDataLinks);
    fields.Add("_terms", &UpdateAppData::_terms);
    fields.Add("_enableInEditor", &UpdateAppData::_enableInEditor);
    fields.Add("_buildNumber", &UpdateAppData::_buildNumber);
}

std::string UpdateAppData::URL() const {
    // The test is case-sensitive and looks only at the start of the text.
    if (_url.starts_with("http://") || _url.starts_with("https://")) return _url;
    const std::string& server = engine::Config::Get().servers.version;
    // The two parts are joined as they stand, so the slash between them has to come from one of
    // them. With no server the result is empty rather than a bare path.
    return server.empty() ? std::string() : server + _url;
}

std::string UpdateAppData::GetStoreLink() const {
    const StoreType current = UpdateAppExtensions::CurrentStoreType();
    for (const UpdateDataLink& link : _updateDataLinks) {
        // The first row for the current store decides, and later rows for the same store are not
        // looked at. A row must therefore exist even when its link is left blank, as the fallback
        // below is reached only through it.
        if (link._storePlatform != current) continue;
        if (!link._storeUrl.empty()) return link._storeUrl;
        // A row left empty takes the store link of the settings file, which a family's settings may change.
        const engine::Config::StoreLinks& links = engine::Config::Get().storeLinks;
        return current == StoreType::GooglePlay ? links.googlePlay
               : current == StoreType::Amazon   ? links.amazon
                                                : links.ios;
    }
    // Reached only when no row names the current store; a blank link in the settings file is
    // returned without this error.
    engine::LogError("[UpdateAppData] Platform not found, return empty link");
    return {};
}

}  // namespace Data
}  // namespace Orvel::UpdateApp
