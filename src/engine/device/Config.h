// The facts of this build and installation that every layer may read.
#pragma once

#include <string>

namespace engine {

/// Whose platform-specific branches run.
enum class Platform { Android, Ios, Other };

/// The store that the build targets.
enum class Store { GooglePlay, Amazon, Other };

/// The program fills this in from its settings file; the defaults reach no server.
struct Config {
    /// Each is a scheme and host without a closing "/". An empty one leaves its service unstarted.
    struct Servers {
        std::string content;
        std::string shelf;
        std::string version;
        std::string statistics;
        std::string experiments;
    };

    /// The maker's site (scheme and host) and support mailbox.
    struct Contact {
        std::string site;
        std::string support;
    };

    /// This app's page on each store.
    struct StoreLinks {
        std::string googlePlay = "https://play.example.org/store/apps/details?id=org.example.orvel";
        std::string amazon = "https://amazon.example.org/apps/android?p=org.example.orvel";
        std::string ios = "https://apps.example.org/app/orvel";
    };

    enum class Intro { Plain, Bundle };

    /// The running engine's configuration.
    static const Config& Get();

    bool IsAmazonBuild() const { return platform == Platform::Android && store == Store::Amazon; }

    std::string identifier = "org.example.orvel";
    std::string productName = "Orvel";

    Platform platform = Platform::Android;
    Store store = Store::GooglePlay;
    bool editor = false;  // runs the development-only branches
    Intro intro = Intro::Plain;
    std::string season;  // the seasonal pop-up's key; empty: no pop-up
    bool sendStatistics = false;
    Servers servers;
    Contact contact{"https://www.example.org", "support@example.org"};
    Contact amazonContact{"https://kids.example.org", "amazon-support@example.org"};
    StoreLinks storeLinks;
};

}  // namespace engine
