/*
 * Passes both the link that launched the app and those that arrive while it runs to one method,
 * which leaves a flag in the stored settings.
 */
#include "shell/EndGame/DeepLinkManager.h"

#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"

namespace Quillo {

ENGINE_COMPONENT(DeepLinkManager, "DeepLinkManager");

void DeepLinkManager::OnStart() {
    auto& device = engine::Device::Get();
    device.deepLinkOpened.Subscribe(this, [this](const std::string& url) { OnDeepLinkActivated(url); });
    if (!device.launchUrl.empty()) OnDeepLinkActivated(device.launchUrl);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    engine::Log("DEEPLINKMANAGER: " + url);
    const size_t first = url.find('?');
    if (first == std::string::npos) return;
    const size_t second = url.find('?', first + 1);
    // Takes the text between the first and second question mark, or up to the end: "app?games?x"
    // gives "games", while "app?games=1" gives "games=1" and sets nothing.
    const std::string part =
        url.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (part == "games") engine::Prefs::Get().SetInt(kOpenGamesKey, 1);
}

}  // namespace Quillo
