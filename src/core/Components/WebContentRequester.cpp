#include "core/Components/WebContentRequester.h"

#include "core/AppUtils/AppStorage.h"
#include "engine/net/Http.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using engine::Http;
using engine::HttpResponse;
using engine::Log;
using engine::LogError;

void WebContentRequester::Describe(engine::Fields<WebContentRequester>& fields) {
    fields.Add("_onRequestSuccess", &WebContentRequester::_onRequestSuccess);
    fields.Add("_onRequestFail", &WebContentRequester::_onRequestFail);
    fields.Add("_onTextureRequestSuccess", &WebContentRequester::_onTextureRequestSuccess);
    fields.Action("SendRequest", &WebContentRequester::SendRequest);
    fields.Action("DownloadImage", &WebContentRequester::DownloadImage);
}

void WebContentRequester::SendRequest(const std::string& url) {
    Launch(GetRequest(url));
}

void WebContentRequester::DownloadImage(const std::string& path) {
    Launch(GetTextureRequest(*Storage::AppStorage::CdnDomain + "/" + path));
}

void WebContentRequester::SendPostRequest(const std::string& path, const std::string& postData) {
    Log("POST path: " + path);
    Log("POST data: " + postData);
    Launch(PostRequest(path, postData));
}

engine::Routine WebContentRequester::GetRequest(std::string url) {
    const HttpResponse response = co_await Http::Fetch({.url = url});
    const std::string page = url.substr(url.rfind('/') + 1);
    if (response.ok()) {
        Log(page + ":\nReceived: " + response.body);
        Log("GET response: " + response.body);
        _onRequestSuccess.Raise(response.body);
    } else {
        const bool answered = response.outcome == engine::HttpOutcome::StatusError;
        LogError(page + (answered ? ": HTTP Error: " : ": Error: ") + response.error);
        _onRequestFail.Raise();
    }
}

engine::Routine WebContentRequester::GetTextureRequest(std::string url) {
    const HttpResponse response = co_await Http::Fetch({.url = url});
    const auto texture = response.ok() ? engine::Texture::Decode(response.body) : nullptr;
    if (!texture) {
        LogError(response.ok() ? "The reply is not a picture" : response.error);
        co_return;
    }
    texture->name = url;
    Log("GET Texture response: " + url);
    _onTextureRequestSuccess.Raise(url, texture);
}

engine::Routine WebContentRequester::PostRequest(std::string url, std::string postData) {
    const HttpResponse response = co_await Http::Fetch(engine::HttpRequest::PostJson(url, postData));
    if (response.ok()) {
        Log("POST response: " + response.body);
        _onRequestSuccess.Raise(response.body);
    } else {
        LogError(response.error);
        _onRequestFail.Raise();
    }
}

ENGINE_COMPONENT(WebContentRequester, "WebContentRequester");

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
