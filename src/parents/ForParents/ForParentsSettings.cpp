/*
 * Registers the parents' area's settings under their field names and derives from them the content
 * address, the theme row's label and the screen's allowed directions. The address and the label
 * are plain reads that change nothing. The orientation pair shares saved state in the settings
 * object: ApplyOrientation fills it while switching the screen over, and ResetOrientation writes
 * it back, so the calls belong in that order, one reset for each apply.
 */
#include "parents/ForParents/ForParentsSettings.h"

#include "engine/device/Config.h"
#include "parents/ForParents/Pages/PageSetup.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

using engine::Fields;

void ForParentsSceneOrientation::Describe(Fields<ForParentsSceneOrientation>& fields) {
    fields.Add("OrientationLeft", &ForParentsSceneOrientation::OrientationLeft);
    fields.Add("OrientationRight", &ForParentsSceneOrientation::OrientationRight);
    fields.Add("OrientationTop", &ForParentsSceneOrientation::OrientationTop);
    fields.Add("OrientationBottom", &ForParentsSceneOrientation::OrientationBottom);
}

// The _original members are not registered here: they hold the screen's state between apply and
// reset, not a setting.
void ForParentsSettings::Describe(Fields<ForParentsSettings>& fields) {
    fields.Add("_forParentsUrl", &ForParentsSettings::_forParentsUrl);
    fields.Add("FileName", &ForParentsSettings::FileName);
    fields.Add("ActivePage", &ForParentsSettings::ActivePage);
    fields.Add("HiddenPages", &ForParentsSettings::HiddenPages);
    fields.Add("HasMusicSwitch", &ForParentsSettings::HasMusicSwitch);
    fields.Add("HasSFXSwitch", &ForParentsSettings::HasSFXSwitch);
    fields.Add("HasThematicModeToggle", &ForParentsSettings::HasThematicModeToggle);
    fields.Add("ThematicMode", &ForParentsSettings::ThematicMode);
    fields.Add("HasOrientationButtons", &ForParentsSettings::HasOrientationButtons);
    fields.Add("_hasOwnOrientation", &ForParentsSettings::_hasOwnOrientation);
    fields.Add("_forParentsSceneOrientation", &ForParentsSettings::_forParentsSceneOrientation);
}

std::string ForParentsSettings::ForParentsUrl() const {
    if (!_forParentsUrl.empty()) return _forParentsUrl;
    // The server part is joined as it stands, with no check for a slash at its end: a server S
    // gives S/apps-parents-page/for-parents/.
    return engine::Config::Get().servers.content + "/apps-parents-page/for-parents/";
}

std::string ForParentsSettings::GetThematicToggleLabel() const {
    switch (ThematicMode) {
        case ForParents::ThematicMode::Halloween:
            return "Halloween mode";
        case ForParents::ThematicMode::Christmas:
            return "Christmas mode";
        case ForParents::ThematicMode::Carnival:
            return "Carnival mode";
        case ForParents::ThematicMode::StPatrick:
            return "St. Patrick mode";
    }
    // Reached only by a value outside the four enumerators, such as a number cast to the enum;
    // without this line such a value would run off the end of the function.
    return "Thematic mode";
}

// A second call before the reset would save the scene's own directions as the originals and lose
// the earlier ones. _hasOwnOrientation must also keep its value until the reset, which tests it
// again.
void ForParentsSettings::ApplyOrientation() {
    if (!_hasOwnOrientation) return;
    engine::Screen& screen = engine::Screen::Get();
    _originalLeft = screen.allowed.landscapeLeft;
    _originalRight = screen.allowed.landscapeRight;
    _originalTop = screen.allowed.portrait;
    _originalUpsideDown = screen.allowed.portraitUpsideDown;
    screen.allowed = {.landscapeLeft = _forParentsSceneOrientation.OrientationLeft,
                      .landscapeRight = _forParentsSceneOrientation.OrientationRight,
                      .portrait = _forParentsSceneOrientation.OrientationTop,
                      .portraitUpsideDown = _forParentsSceneOrientation.OrientationBottom};
    // Read before SetOrientation replaces it with Automatic.
    _originalOrientation = screen.orientation();
    screen.SetOrientation(engine::Orientation::Automatic);
}

// Without an earlier apply this writes the members' defaults: all four directions allowed and
// Automatic.
void ForParentsSettings::ResetOrientation() {
    if (!_hasOwnOrientation) return;
    engine::Screen& screen = engine::Screen::Get();
    screen.allowed = {.landscapeLeft = _originalLeft,
                      .landscapeRight = _originalRight,
                      .portrait = _originalTop,
                      .portraitUpsideDown = _originalUpsideDown};
    screen.SetOrientation(_originalOrientation);
}

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
