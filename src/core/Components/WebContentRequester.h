// Sends one HTTP request per call and reports each answer through events wired in scene data.
#pragma once

#include "core/AppUtils/SerializedEvents.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

/// Nothing is retried. Several requests may run at once; all end with the component.
class WebContentRequester : public engine::Component {
public:
    static void Describe(engine::Fields<WebContentRequester>& fields);

    void SendRequest(const std::string& url);
    /// `path` lies below `AppStorage::CdnDomain`. A failure is only logged.
    void DownloadImage(const std::string& path);
    /// `path` is the full address, and `postData` JSON.
    void SendPostRequest(const std::string& path, const std::string& postData);

private:
    engine::Routine GetRequest(std::string url);
    engine::Routine GetTextureRequest(std::string url);
    engine::Routine PostRequest(std::string url, std::string postData);

    Events::StringSerializedEvent _onRequestSuccess;
    Events::CustomSerializedEvent _onRequestFail;
    Events::Texture2DSerializedEvent _onTextureRequestSuccess;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
