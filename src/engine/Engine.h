// Owns the services and steps them in the one frame order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/device/Config.h"

namespace engine {

struct EngineOptions {
    std::vector<std::string> assetFolders;
    std::string dataFolder;
    uint64_t seed = 1;
    /// Seconds since 1970 at which a virtual time of day starts; unset, it is the system's.
    std::optional<double> virtualStart;
    Config config;
    /// The real desktop, or else a `ScriptedDevice` that speaks `scriptedLanguage`.
    bool desktopDevice = false;
    std::string scriptedLanguage = "en-US";
    /// The deep link that the app was started with.
    std::string launchUrl;
    int screenWidth = 1920, screenHeight = 1080;
    float dpi = 320;
};

class Engine : public Service<Engine> {
public:
    explicit Engine(EngineOptions options);
    ~Engine() override;

    /// One frame, all but the drawing.
    void Step(float seconds);
    /// Goes to the background, or comes back.
    void SetPaused(bool value);
    bool paused() const { return isPaused; }
    void RequestQuit() { wantsQuit = true; }
    bool quitRequested() const { return wantsQuit; }

private:
    struct Services;
    std::unique_ptr<Services> services;
    float physicsDebt = 0;  // game seconds not yet covered by physics steps
    bool isPaused = false;
    bool wantsQuit = false;
};

}  // namespace engine
