// Hears the links that open the app, and asks the menu to open on the island for one that names the games.
#pragma once

#include "engine/scene/Component.h"

namespace Quillo {

class DeepLinkManager : public engine::Component {
public:
    static constexpr const char* kOpenGamesKey = "deeplink_open_games";

    /// Only "…?games", or "…?games?…", is understood; any other link is logged and ignored.
    void OnDeepLinkActivated(const std::string& url);

private:
    void OnStart() override;
};

}  // namespace Quillo
