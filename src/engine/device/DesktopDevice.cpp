/*
 * Answers questions about a Linux desktop from environment variables, the network interfaces and
 * the desktop entries, and meets requests by starting other programs. Nothing is cached here, so
 * each call looks at the system afresh. Device checks package names and addresses before they
 * reach the private methods at the end. No call waits for a started program to finish, so success
 * means that it started, not that it did its work.
 */
#include "engine/device/DesktopDevice.h"

#include <gio/gdesktopappinfo.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/Config.h"

namespace engine {
namespace {

constexpr int kApiLevel = 34;  // the desktop takes the newest branches

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Starts a program found on the search path and lets it run on its own.
bool Spawn(std::vector<std::string> arguments) {
    // The pointers borrow the text of `arguments`, which must stay unchanged until the spawn call
    // returns. The null at the end tells GLib where the list stops.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    g_autoptr(GError) error = nullptr;
    if (g_spawn_async(nullptr, pointers.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error)) {
        return true;
    }
    LogWarning(fmt::format("Cannot start {}: {}", arguments.front(), error->message));
    return false;
}

bool IsProgram(const std::string& name) {
    g_autofree char* path = g_find_program_in_path(name.c_str());
    return path != nullptr;
}

bool UsesLocalServer() {
    const Config::Servers& servers = Config::Get().servers;
    // One match is enough. `NetworkReachability` skips loopback interfaces, so without this test
    // an offline machine that runs its own server would count as having no network.
    const auto all = {&servers.content, &servers.shelf, &servers.version, &servers.statistics, &servers.experiments};
    return std::ranges::any_of(all, [](const std::string* server) {
        return server->starts_with("http://127.0.0.1") || server->starts_with("http://localhost");
    });
}

}  // namespace

std::vector<Culture> DesktopDevice::PreferredLanguages() const {
    std::vector<Culture> languages;
    // The first variable that names a language wins and the later ones are not read:
    // LANGUAGE="sr:de" gives sr, then de, whatever LANG holds.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::istringstream list(Environment(variable));
        for (std::string name; std::getline(list, name, ':');) {
            if (!name.empty()) languages.push_back(Culture::Parse(name));
        }
        if (!languages.empty()) return languages;
    }
    // `CurrentCulture` takes the front of this list, so it must not be empty.
    return {Culture()};
}

int DesktopDevice::ApiLevel() const {
    return kApiLevel;
}

Reachability DesktopDevice::NetworkReachability() const {
    if (UsesLocalServer()) return Reachability::LocalNetwork;

    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::None;
    Reachability best = Reachability::None;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        // An interface may come without an address, and one with several addresses is listed
        // several times.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (!connected || (family != AF_INET && family != AF_INET6)) continue;
        // Names such as wwan0 belong to mobile modems by Linux convention. `std::max` relies on
        // the order of the enum, so wwan0 and eth0 both running give LocalNetwork.
        const bool modem = std::string_view(entry->ifa_name).starts_with("ww");
        best = std::max(best, modem ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    freeifaddrs(interfaces);
    return best;
}

void DesktopDevice::StartIntent(const Intent& intent) {
    std::vector<std::vector<std::string>> commands;
    if (intent.action == Intent::kNotificationSettings) {
        commands = {{"gnome-control-center", "notifications"},
                    {"systemsettings", "kcm_notifications"},
                    {"xfce4-notifyd-config"}};
    } else if (intent.action == Intent::kApplicationDetails) {
        commands = {{"gnome-control-center", "applications", Config::Get().identifier}};
    }
    // Candidates are tried in order until one starts. An unknown action leaves the list empty and
    // ends at the warning.
    for (const auto& command : commands) {
        if (IsProgram(command.front()) && Spawn(command)) return;
    }
    LogWarning(fmt::format("This desktop has no settings page for {}", intent.action));
}

void DesktopDevice::RequestReview(std::function<void(std::optional<std::string>)> done) {
    Log("The desktop has no review flow");
    done(std::nullopt);
}

bool DesktopDevice::HasPackage(const std::string& package) const {
    g_autoptr(GDesktopAppInfo) entry = g_desktop_app_info_new((package + ".desktop").c_str());
    return entry != nullptr;
}

bool DesktopDevice::StartPackage(const std::string& package) {
    g_autoptr(GDesktopAppInfo) entry = g_desktop_app_info_new((package + ".desktop").c_str());
    // A missing entry gives false without a log line; only a failed launch is logged.
    if (!entry) return false;
    g_autoptr(GError) error = nullptr;
    if (g_app_info_launch(G_APP_INFO(entry), nullptr, nullptr, &error)) return true;
    LogWarning(fmt::format("Cannot start {}: {}", package, error->message));
    return false;
}

bool DesktopDevice::OpenAddress(const std::string& url) {
    return Spawn({"xdg-open", url});
}

}  // namespace engine
