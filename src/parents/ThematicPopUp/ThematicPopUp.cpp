/*
 * Decides whether to offer the seasonal theme, slides the panel in and out, and hands the answer
 * to ThematicMode. OnCreate settles the key and may clear an old choice, so it has to run before
 * Init, which looks for a choice, wires the buttons and calls Show. Show and Hide start or stop
 * the figure and the tune, and both end in Toggle, whose closing callback flips isPopupShowed and
 * the back-key subscription. The registered instance, the outside callbacks and the shown flag
 * live in ProcessWide slots, apart from any one pop-up.
 */
#include "parents/ThematicPopUp/ThematicPopUp.h"

#include "core/BackButton/EscapeButtonClickHandler.h"
#include "engine/audio/Sounds.h"
#include "engine/device/Config.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Tweens.h"
#include "parents/ThematicPopUp/ThematicMode.h"

namespace Orvel::core_utils::ThematicPopUp {

using BackButton::EscapeButtonClickHandler;
using engine::Fields;

ENGINE_COMPONENT(ThematicPopUp, "ThematicPopUp");

namespace {

// Holds one value for each type T, so two callers that pass the same type share the same value.
template <class T>
T& ProcessWide() {
    static engine::Global<T> value;
    return *value;
}

}  // namespace

void ThematicPopUpLocalizationTerms::Describe(Fields<ThematicPopUpLocalizationTerms>& fields) {
    fields.Add("HeaderTitleText", &ThematicPopUpLocalizationTerms::HeaderTitleText);
    fields.Add("BottomTitleText", &ThematicPopUpLocalizationTerms::BottomTitleText);
    fields.Add("HeaderFontTerm", &ThematicPopUpLocalizationTerms::HeaderFontTerm);
    fields.Add("BottomFontTerm", &ThematicPopUpLocalizationTerms::BottomFontTerm);
}

void ThematicPopUpLocalization::Describe(Fields<ThematicPopUpLocalization>& fields) {
    fields.Add("PopupLocalizationTerms", &ThematicPopUpLocalization::PopupLocalizationTerms);
}

void ThematicPopUp::Describe(Fields<ThematicPopUp>& fields) {
    fields.Add("_blackout", &ThematicPopUp::_blackout).Required();
    fields.Add("_blackoutButton", &ThematicPopUp::_blackoutButton);
    fields.Add("_rect", &ThematicPopUp::_rect).Required();
    fields.Add("_animation", &ThematicPopUp::_animation);
    fields.Add("_acceptButton", &ThematicPopUp::_acceptButton).Required();
    fields.Add("_declineButton", &ThematicPopUp::_declineButton).Required();
    fields.Add("_closeButton", &ThematicPopUp::_closeButton);
    fields.Add("_headerTitleLocalize", &ThematicPopUp::_headerTitleLocalize);
    fields.Add("_bottomTextLocalize", &ThematicPopUp::_bottomTextLocalize);
    fields.Add("_localizationTerms", &ThematicPopUp::_localizationTerms);
    fields.Add("_graphicRaycaster", &ThematicPopUp::_graphicRaycaster);
    fields.Add("_popUpMusic", &ThematicPopUp::_popUpMusic);
    fields.Add("_clickSound", &ThematicPopUp::_clickSound);
    fields.Add("_skeletalAnimationName", &ThematicPopUp::_skeletalAnimationName);
    fields.Add("_popUpKey", &ThematicPopUp::_popUpKey);
    fields.Add("_offerOnStart", &ThematicPopUp::_offerOnStart);
    fields.Action("Init", &ThematicPopUp::Init);
}

engine::Ref<ThematicPopUp>& ThematicPopUp::Instance() {
    return ProcessWide<engine::Ref<ThematicPopUp>>();
}
std::function<void()>& ThematicPopUp::OnAcceptButtonClicked() {
    return ProcessWide<std::function<void()>>();
}
std::function<void()>& ThematicPopUp::OnPopUpActivatedAction() {
    // A local struct is a type of its own, which gives this callback its own slot. With a bare
    // std::function<void()> it would share the slot of OnAcceptButtonClicked.
    struct Slot {
        std::function<void()> action;
    };
    return ProcessWide<Slot>().action;
}
std::function<void()>& ThematicPopUp::OnPopUpClosedAction() {
    struct Slot {
        std::function<void()> action;
    };
    return ProcessWide<Slot>().action;
}
bool& ThematicPopUp::s_shown() {
    struct Flag {
        bool shown = false;
    };
    return ProcessWide<Flag>().shown;
}

bool ThematicPopUp::IsPopUpHasBeenShownAtLeastOnce(const std::string& popUpKey) {
    return engine::Prefs::Get().Has(ShownKey(popUpKey));
}
bool ThematicPopUp::HasChoice() {
    return ThematicMode::HasChoice();
}
bool ThematicPopUp::IsThematicModeEnabled() {
    return ThematicMode::IsThematicModeEnabled();
}

void ThematicPopUp::OnCreate() {
    // The first pop-up created stays registered; a later one works but is not the one IsOnScreen
    // looks at.
    if (!Instance()) Instance() = this;
    isPopupShowed = false;
    if (_popUpKey.empty()) _popUpKey = engine::Config::Get().season;
    noSeason = _popUpKey.empty();
    if (noSeason) {
        // The early return also leaves the stored choice untouched and the terms unset; Init
        // checks noSeason first and so never gets as far as Show.
        _rect->SetActive(false);
        return;
    }
    // A stored 0 from an earlier key becomes -1 here, so HasChoice is false when Init asks. Init
    // then records the key as shown, and the next start keeps whatever was chosen.
    if (!IsPopUpHasBeenShownAtLeastOnce(_popUpKey)) ThematicMode::DeleteChoice();
    if (!_localizationTerms) _localizationTerms = std::make_shared<ThematicPopUpLocalization>();
}

void ThematicPopUp::OnStart() {
    if (_offerOnStart) Init();
}

void ThematicPopUp::OnDestroy() {
    DetachLoopHandler();
    // A pop-up destroyed while shown still holds this subscription, which otherwise ends only with
    // a finished hide.
    EscapeButtonClickHandler::Unsubscribe(this, &ThematicPopUp::HideByBackKey);
    if (Instance().get() == this) Instance() = nullptr;
}

bool ThematicPopUp::IsOnScreen() {
    const ThematicPopUp* popUp = Instance().get();
    // isPopupShowed changes only when a slide ends, so the running tween is what covers the slide
    // in.
    return popUp && (popUp->isPopupShowed || popUp->_tweenSequence.running());
}

void ThematicPopUp::Init() {
    if (noSeason) return;
    if (ThematicMode::HasChoice()) {
        _rect->SetActive(false);
        return;
    }
    // Init can run more than once, from OnStart and from the scene, and a second subscription
    // would make one press act twice.
    if (!wired) {
        wired = true;
        if (_blackoutButton) _blackoutButton->Clicked.Subscribe(this, [this] { Hide(); });
        if (_closeButton) _closeButton->Clicked.Subscribe(this, [this] { Hide(); });
        _acceptButton->Clicked.Subscribe(this, [this] {
            // The choice is stored before the hide begins, so it is already in place when the
            // accept callback runs at the end of the slide.
            ThematicMode::SaveChoice(true);
            Hide([] {
                if (const auto& action = OnAcceptButtonClicked()) action();
            });
        });
        _declineButton->Clicked.Subscribe(this, [this] {
            ThematicMode::SaveChoice(false);
            Hide();
        });
    }
    // Closing without a choice leaves HasChoice false, so this flag is what stops a second offer
    // in the same run.
    if (s_shown()) return;
    if (!IsPopUpHasBeenShownAtLeastOnce(_popUpKey)) engine::Prefs::Get().SetInt(ShownKey(_popUpKey), 1);
    Show();
}

void ThematicPopUp::RunSkeletalAnimation() {
    if (!_animation) return;
    // This method is public and may be called again; dropping the old handler first keeps one tune
    // start per loop.
    DetachLoopHandler();
    // The tune is restarted at the end of each loop of the figure, which keeps the two in step.
    loopHandler = _animation->Completed().Subscribe(this, [this](const engine::TrackEntry&) { PlayMusic(); });
    _animation->Play(0, _skeletalAnimationName, true);
}

void ThematicPopUp::DetachLoopHandler() {
    if (loopHandler && _animation) _animation->Completed().Unsubscribe(loopHandler);
    loopHandler = 0;
}

void ThematicPopUp::PlayMusic() {
    StopMusic();
    _popUpSound = engine::Sounds::Get().PlaySound(_popUpMusic);
}

void ThematicPopUp::StopMusic() {
    // The tune may have ended by itself, so the handle is checked before it is stopped.
    if (engine::Sounds::Get().IsPlaying(_popUpSound)) engine::Sounds::Get().Stop(_popUpSound);
}

void ThematicPopUp::Show() {
    // During the slide in isPopupShowed is still false; the tween check keeps a second call from
    // starting the show again.
    if (isPopupShowed || _tweenSequence.running()) return;
    RunSkeletalAnimation();
    PlayMusic();
    const ThematicPopUpLocalizationTerms& terms = _localizationTerms->PopupLocalizationTerms;
    // Each row pairs a text with its term and its font term; a text missing from the scene is
    // skipped.
    for (auto [text, term, font] : {std::tuple{_headerTitleLocalize, terms.HeaderTitleText, terms.HeaderFontTerm},
                                    std::tuple{_bottomTextLocalize, terms.BottomTitleText, terms.BottomFontTerm}}) {
        if (!text) continue;
        text->term = term;
        text->secondaryTerm = font;
        text->Localize();
    }
    s_shown() = true;
    if (const auto& action = OnPopUpActivatedAction()) action();
    Toggle(true, {});
}

void ThematicPopUp::Hide(std::function<void()> action) {
    // A call while the panel is hidden or still sliding is dropped together with its action.
    if (!isPopupShowed || _tweenSequence.running()) return;
    DetachLoopHandler();
    StopMusic();
    engine::Sounds::Get().PlayUiSound(_clickSound);
    if (const auto& closed = OnPopUpClosedAction()) closed();
    Toggle(false, std::move(action));
}

void ThematicPopUp::Toggle(bool show, std::function<void()> action) {
    // Touches are accepted from the start of the slide in and refused from the start of the slide
    // out.
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(show);
    // The move and the fade run side by side for 0.5 s, and the callback follows them. Showing
    // goes to height 0 and a blackout of 0.85, hiding to -1200 and 0.
    _tweenSequence = engine::Sequence(this)
                         .Append(engine::tween::MoveAnchoredY(*_rect, show ? 0 : _hiddenPosition, _animDuration)
                                     .Eased(show ? engine::Ease::OutBack : engine::Ease::InBack))
                         .Join(engine::tween::Fade(*_blackout, show ? _blackOutFade : 0, _animDuration))
                         .Call(this, [this, show, action = std::move(action)] {
                             // The tween is cleared and the flag set before the action runs, so an
                             // action that calls Show, Hide or IsOnScreen sees the finished state.
                             _tweenSequence = {};
                             isPopupShowed = show;
                             if (show) {
                                 EscapeButtonClickHandler::Subscribe(this, &ThematicPopUp::HideByBackKey);
                             } else {
                                 EscapeButtonClickHandler::Unsubscribe(this, &ThematicPopUp::HideByBackKey);
                             }
                             if (action) action();
                         });
}

}  // namespace Orvel::core_utils::ThematicPopUp
