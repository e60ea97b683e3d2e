// Offers the season's theme: a panel slides up over a dimmed screen with a looping figure and its tune, and the
// parent turns the theme on, declines it, or closes the panel to be asked again at the next start.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Clip.h"
#include "engine/scene/SettingsAsset.h"
#include "engine/skeleton/UiSkeleton.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"

namespace Orvel::core_utils::ThematicPopUp {

struct ThematicPopUpLocalizationTerms {
    static void Describe(engine::Fields<ThematicPopUpLocalizationTerms>& fields);

    std::string HeaderTitleText = "thematic-pop-up-header-title";
    std::string BottomTitleText = "thematic-pop-up-bottom-title";
    std::string HeaderFontTerm = "thematic-pop-up-header-font";
    std::string BottomFontTerm = "thematic-pop-up-bottom-font";
};

struct ThematicPopUpLocalization : engine::SettingsAsset<ThematicPopUpLocalization> {
    static void Describe(engine::Fields<ThematicPopUpLocalization>& fields);
    ThematicPopUpLocalizationTerms PopupLocalizationTerms;
};

/// Offered once a run until a choice is stored; a pop-up with a key never shown before clears the old choice. An empty
/// key in scene data stands for the season of the settings file; without a season the pop-up never shows.
class ThematicPopUp : public engine::Component {
public:
    static void Describe(engine::Fields<ThematicPopUp>& fields);

    static engine::Ref<ThematicPopUp>& Instance();
    static std::function<void()>& OnAcceptButtonClicked();   // after the hide that follows an accept
    static std::function<void()>& OnPopUpActivatedAction();  // as it starts to show
    static std::function<void()>& OnPopUpClosedAction();     // as it starts to hide

    static bool IsPopUpHasBeenShownAtLeastOnce(const std::string& popUpKey);
    static bool HasChoice();
    static bool IsThematicModeEnabled();
    static std::string ShownKey(const std::string& popUpKey) { return "thematic-pop-up-shown-" + popUpKey; }

    /// Offers the pop-up; the scene that holds it calls this.
    void Init();
    void RunSkeletalAnimation();
    bool IsPopupShowed() const { return isPopupShowed; }
    /// The registered pop-up is on screen: coming, shown or going. A back press then belongs to it alone.
    static bool IsOnScreen();

    /// Whether it has started to show in this process.
    static bool& s_shown();

    static constexpr float _hiddenPosition = -1200;
    static constexpr float _animDuration = 0.5f;
    static constexpr float _blackOutFade = 0.85f;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Show();
    void Hide(std::function<void()> action = {});
    void Toggle(bool show, std::function<void()> action);
    /// What the back key does while the pop-up is shown.
    void HideByBackKey() { Hide(); }
    void PlayMusic();
    void StopMusic();
    void DetachLoopHandler();

    bool isPopupShowed = false;
    engine::Ref<engine::Image> _blackout;
    engine::Ref<engine::Button> _blackoutButton;
    engine::Ref<engine::Object> _rect;
    engine::Ref<engine::UiSkeleton> _animation;
    engine::Ref<engine::Button> _acceptButton, _declineButton, _closeButton;
    engine::Ref<engine::LocalizedText> _headerTitleLocalize, _bottomTextLocalize;
    std::shared_ptr<ThematicPopUpLocalization> _localizationTerms;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    std::shared_ptr<engine::Clip> _popUpMusic, _clickSound;
    std::string _skeletalAnimationName = "action";
    std::string _popUpKey;
    engine::Tween _tweenSequence;
    int _popUpSound = -2222;
    int loopHandler = 0;         // the subscription to the end of each loop; 0 when none
    bool _offerOnStart = false;  // the scene's wiring: offer as soon as the pop-up first runs
    bool wired = false;
    bool noSeason = false;
};

}  // namespace Orvel::core_utils::ThematicPopUp
