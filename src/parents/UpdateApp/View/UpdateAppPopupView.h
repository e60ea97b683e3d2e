// The update pop-up's view, and two helpers that give its buttons one common width.
#pragma once

#include "engine/base/Event.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "parents/UpdateApp/Data/UpdateAppData.h"

namespace Orvel::UpdateApp::View {

/// What the pop-up service needs of any pop-up.
class BaseUpdateAppPopupView : public engine::Component {
public:
    virtual engine::Event<>& OnUpdatePressed() = 0;
    virtual engine::Event<>& OnLaterPressed() = 0;
    virtual engine::Event<>& OnClosePressed() = 0;
    virtual void SetType(Data::UpdateType updateType) = 0;
    virtual void SetLocalizationTerms(Data::PopupLocalizationTerms terms) = 0;
    virtual engine::Task<> ShowPopupAsync(engine::CancelToken token) = 0;
    virtual engine::Task<> HidePopupAsync(engine::CancelToken token) = 0;
};

class UpdateAppPopupView : public BaseUpdateAppPopupView {
public:
    static void Describe(engine::Fields<UpdateAppPopupView>& fields);

    engine::Event<>& OnUpdatePressed() override { return _updateNowButton->Clicked; }
    engine::Event<>& OnLaterPressed() override { return _updateLaterButton->Clicked; }
    engine::Event<>& OnClosePressed() override { return _closeButton->Clicked; }
    /// A required update has only the close button; an optional one only the later button.
    void SetType(Data::UpdateType updateType) override;
    void SetLocalizationTerms(Data::PopupLocalizationTerms terms) override {
        _popupLocalizationTerms = std::move(terms);
    }
    engine::Task<> ShowPopupAsync(engine::CancelToken token) override;
    engine::Task<> HidePopupAsync(engine::CancelToken token) override;

    bool _isForce = false;

private:
    void Check() const override;
    void UpdateLocale();
    static void UpdateTextTerm(engine::LocalizedText& localize, const std::string& textTerm,
                               const std::string& fontTerm);

    engine::Ref<engine::CanvasGroup> _mainCanvas;
    engine::Ref<engine::Object> _updateLaterButtonContainer;
    engine::Ref<engine::Button> _updateNowButton, _updateLaterButton, _closeButton;
    engine::Ref<engine::LocalizedText> _mainTitleLocalize, _secondTitleLocalize, _buttonUpdateLocalize,
        _buttonLaterLocalize, _buttonCloseLocalize;
    Data::PopupLocalizationTerms _popupLocalizationTerms;
    float _tweenDuration = 0.2f;
};

/// Sets its own width: the target when that is 0 or more, else the width that its content asks for.
class HorizontalRectShrinker : public engine::LayoutComponent {
public:
    static void Describe(engine::Fields<HorizontalRectShrinker>& fields);

    void SetTargetHorizontalSize(float targetSize) { _targetHorizontalSize = targetSize; }
    /// The layout runs every frame, so nothing needs marking; kept for callers that ask.
    void SetDirty() {}
    float PreferredHorizontalSize() const;
    engine::Object& RectTransform() const { return object(); }

private:
    void Fit(engine::Axis axis) override;

    float _targetHorizontalSize = -1;
};

/// Gives all its shrinkers the width that the widest of them asks for.
class RectMaxSizeSetter : public engine::Component {
public:
    static void Describe(engine::Fields<RectMaxSizeSetter>& fields);

private:
    void Check() const override;
    void OnFrame(float seconds) override;

    std::vector<engine::Ref<HorizontalRectShrinker>> _buttonShrinkers;
};

}  // namespace Orvel::UpdateApp::View
