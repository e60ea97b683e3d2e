/*
 * Shows the update pop-up, fades it in and out, and keeps its buttons equally wide. The kind of
 * update and the text terms are stored first; showing then reads both to fill in the texts before
 * the fade starts. For the widths, the setter measures its shrinkers every frame and gives them
 * the largest result, which they apply when the layout fits them.
 */
#include "parents/UpdateApp/View/UpdateAppPopupView.h"

#include "engine/time/Tweens.h"

using namespace engine;

ENGINE_COMPONENT(Orvel::UpdateApp::View::UpdateAppPopupView, "UpdateAppPopupView");
ENGINE_COMPONENT(Orvel::UpdateApp::View::HorizontalRectShrinker, "HorizontalRectShrinker");
ENGINE_COMPONENT(Orvel::UpdateApp::View::RectMaxSizeSetter, "RectMaxSizeSetter");

namespace Orvel::UpdateApp::View {

void UpdateAppPopupView::Describe(Fields<UpdateAppPopupView>& fields) {
    fields.Add("_mainCanvas", &UpdateAppPopupView::_mainCanvas);
    fields.Add("_updateLaterButtonContainer", &UpdateAppPopupView::_updateLaterButtonContainer);
    fields.Add("_updateNowButton", &UpdateAppPopupView::_updateNowButton);
    fields.Add("_updateLaterButton", &UpdateAppPopupView::_updateLaterButton);
    fields.Add("_closeButton", &UpdateAppPopupView::_closeButton);
    fields.Add("_mainTitleLocalize", &UpdateAppPopupView::_mainTitleLocalize);
    fields.Add("_secondTitleLocalize", &UpdateAppPopupView::_secondTitleLocalize);
    fields.Add("_buttonUpdateLocalize", &UpdateAppPopupView::_buttonUpdateLocalize);
    fields.Add("_buttonLaterLocalize", &UpdateAppPopupView::_buttonLaterLocalize);
    fields.Add("_buttonCloseLocalize", &UpdateAppPopupView::_buttonCloseLocalize);
    fields.Add("_tweenDuration", &UpdateAppPopupView::_tweenDuration);
}

void UpdateAppPopupView::Check() const {
    // The five texts are left out of this test because UpdateLocale skips one that is not set.
    if (!_mainCanvas || !_updateLaterButtonContainer || !_updateNowButton || !_updateLaterButton || !_closeButton) {
        throw std::runtime_error("the update pop-up needs its canvas group, its three buttons and the later one's box");
    }
}

// Must come before ShowPopupAsync, whose texts depend on _isForce. It changes the buttons at once
// but leaves the title alone, so a later call does not reword a pop-up already shown.
void UpdateAppPopupView::SetType(Data::UpdateType updateType) {
    _isForce = updateType == Data::UpdateType::Force;
    _closeButton->object().SetActive(_isForce);
    _updateLaterButtonContainer->SetActive(!_isForce);
}

void UpdateAppPopupView::UpdateTextTerm(LocalizedText& localize, const std::string& textTerm,
                                        const std::string& fontTerm) {
    localize.localizeOnCreate = false;
    localize.alwaysForce = false;
    localize.term = textTerm;
    localize.secondaryTerm = fontTerm;
    localize.Localize();
}

void UpdateAppPopupView::UpdateLocale() {
    const Data::PopupLocalizationTerms& terms = _popupLocalizationTerms;
    // Only the main title differs between a required and an optional update; the rest use the same
    // term for both.
    const std::pair<Ref<LocalizedText>, std::string> texts[] = {
        {_mainTitleLocalize, _isForce ? terms.MainTitleForceText : terms.MainTitleSoftText},
        {_secondTitleLocalize, terms.SecondTitleText},
        {_buttonUpdateLocalize, terms.ButtonNowText},
        {_buttonLaterLocalize, terms.ButtonLaterText},
        {_buttonCloseLocalize, terms.ButtonCloseText},
    };
    for (const auto& [localize, term] : texts) {
        if (localize) UpdateTextTerm(*localize, term, terms.FontTerm);
    }
}

Task<> UpdateAppPopupView::ShowPopupAsync(CancelToken token) {
    UpdateLocale();
    // Made transparent before it is activated, so that it cannot appear at its former opacity
    // before the fade.
    _mainCanvas->alpha = 0;
    _mainCanvas->object().SetActive(true);
    co_await tween::Fade(*_mainCanvas, 1, _tweenDuration).Unless(token);
}

Task<> UpdateAppPopupView::HidePopupAsync(CancelToken token) {
    co_await tween::Fade(*_mainCanvas, 0, _tweenDuration).Unless(token);
    // Deactivated after the fade has been awaited, or it would vanish at once.
    _mainCanvas->object().SetActive(false);
}

void HorizontalRectShrinker::Describe(Fields<HorizontalRectShrinker>& fields) {
    fields.Add("_targetHorizontalSize", &HorizontalRectShrinker::_targetHorizontalSize);
}

float HorizontalRectShrinker::PreferredHorizontalSize() const {
    return WishOf(object(), Axis::Horizontal).preferred;
}

void HorizontalRectShrinker::Fit(Axis axis) {
    if (axis != Axis::Horizontal) return;
    // Zero is a real target; a negative one, such as the initial -1, means the content decides.
    const float width = _targetHorizontalSize >= 0 ? _targetHorizontalSize : PreferredHorizontalSize();
    object().SetSize({width, object().size().y});
}

void RectMaxSizeSetter::Describe(Fields<RectMaxSizeSetter>& fields) {
    fields.Add("_buttonShrinkers", &RectMaxSizeSetter::_buttonShrinkers);
}

void RectMaxSizeSetter::Check() const {
    if (_buttonShrinkers.empty()) throw std::runtime_error("a common width needs at least one button");
}

// Two passes are needed, as the widest is known only after the first. With wishes of 120, 180 and
// 150, each shrinker gets 180. The wish is measured without reading the target, so a shorter text
// can bring the common width down again.
void RectMaxSizeSetter::OnFrame(float) {
    float widest = 0;
    for (const auto& shrinker : _buttonShrinkers) {
        if (shrinker) widest = std::max(widest, shrinker->PreferredHorizontalSize());
    }
    for (const auto& shrinker : _buttonShrinkers) {
        if (shrinker) shrinker->SetTargetHorizontalSize(widest);
    }
}

}  // namespace Orvel::UpdateApp::View
