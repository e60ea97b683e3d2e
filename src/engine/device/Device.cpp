/*
 * Checks package names and addresses before the platform's own methods see them, and keeps alerts
 * in a queue whose front is the current one. A refused name or address ends here with false.
 */
#include "engine/device/Device.h"

#include <glib.h>

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/device/Config.h"

namespace engine {
namespace {

constexpr std::array kOpenableSchemes{"http://", "https://", "mailto:", "market://", "amzn://", "itms-apps://"};
constexpr size_t kLongestPackageName = 200;

bool IsOpenable(const std::string& url) {
    const auto startsUrl = [&](std::string_view scheme) {
        return g_ascii_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::any_of(kOpenableSchemes, startsUrl) &&
           std::ranges::none_of(url, [](char c) { return g_ascii_iscntrl(c); });
}

}  // namespace

bool Device::IsPackageName(std::string_view text) {
    if (text.empty() || text.size() > kLongestPackageName || !g_ascii_isalnum(text.front())) return false;
    return std::ranges::all_of(text, [](char c) { return g_ascii_isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

bool Device::IsPackageInstalled(const std::string& package) const {
    return package == Config::Get().identifier || (IsPackageName(package) && HasPackage(package));
}

bool Device::LaunchPackage(const std::string& package) {
    return IsPackageName(package) && StartPackage(package);
}

bool Device::OpenUrl(const std::string& url) {
    if (IsOpenable(url)) return OpenAddress(url);
    LogWarning(fmt::format("Not an address that the app opens: \"{}\"", url));
    return false;
}

void Device::ShowAlert(Alert alert) {
    alerts.push_back(std::move(alert));
    // An alert queued behind another leaves the current one as it is, so nothing is raised.
    if (alerts.size() == 1) currentAlertChanged.Raise();
}

void Device::AnswerAlert(size_t button) {
    if (alerts.empty()) return;
    // The alert leaves the queue before its action runs, so the action may itself show another. A
    // button number out of range just closes the alert.
    const Alert answered = std::move(alerts.front());
    alerts.pop_front();
    currentAlertChanged.Raise();
    if (button < answered.buttons.size() && answered.buttons[button].onPressed) answered.buttons[button].onPressed();
}

}  // namespace engine
