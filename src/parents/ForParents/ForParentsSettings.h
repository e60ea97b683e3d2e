// The parents' area's settings: where its content comes from, which pages it builds, which rows the settings page
// shows, and which ways the screen may turn while it is open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/SettingsAsset.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

struct PageData;

/// The season whose name the settings page's theme row shows.
enum class ThematicMode { Halloween, Christmas, Carnival, StPatrick };

/// The directions of automatic rotation the scene allows.
struct ForParentsSceneOrientation {
    static void Describe(engine::Fields<ForParentsSceneOrientation>& fields);

    bool OrientationLeft = true;    // landscape, turned left
    bool OrientationRight = true;   // landscape, turned right
    bool OrientationTop = true;     // portrait
    bool OrientationBottom = true;  // portrait, upside down
};

struct ForParentsSettings : engine::SettingsAsset<ForParentsSettings> {
    static void Describe(engine::Fields<ForParentsSettings>& fields);

    /// The content server of the settings file followed by the fixed path, unless the asset names another base.
    std::string ForParentsUrl() const;
    /// "Halloween mode", "Christmas mode", "Carnival mode", "St. Patrick mode", else "Thematic mode".
    std::string GetThematicToggleLabel() const;
    /// Both do nothing unless the scene has its own orientation. Apply saves the screen's directions and sets the
    /// scene's; reset puts the saved ones back.
    void ApplyOrientation();
    void ResetOrientation();

    std::string _forParentsUrl;  // empty: the content server of the settings file
    std::string FileName = "metadata.json";
    std::shared_ptr<PageData> ActivePage;
    std::vector<std::shared_ptr<PageData>> HiddenPages;
    bool HasMusicSwitch = true;
    bool HasSFXSwitch = false;
    bool HasThematicModeToggle = false;
    ForParents::ThematicMode ThematicMode = ForParents::ThematicMode::Halloween;
    bool HasOrientationButtons = false;
    bool _hasOwnOrientation = false;
    ForParentsSceneOrientation _forParentsSceneOrientation;

    engine::Orientation _originalOrientation = engine::Orientation::Automatic;
    bool _originalLeft = true, _originalRight = true, _originalTop = true, _originalUpsideDown = true;
};

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
