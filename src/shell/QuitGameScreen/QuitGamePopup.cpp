/*
 * Slides the panel in and out and routes its answer. ShowPopup and HidePopup only guard; Toggle
 * handles both directions with one sequence, whose final callback updates the shown flag and the
 * back-key subscription. Accepting runs a replaceable global handler. OnCreate must come first,
 * since it fills the panel reference that Toggle dereferences.
 */
#include "shell/QuitGameScreen/QuitGamePopup.h"

#include "core/BackButton/EscapeButtonClickHandler.h"
#include "engine/Engine.h"
#include "engine/time/Tweens.h"

namespace Orvel::core_utils::QuitGameScreen {

using BackButton::EscapeButtonClickHandler;

ENGINE_COMPONENT(QuitGamePopup, "QuitGamePopup");

void QuitGamePopup::Describe(engine::Fields<QuitGamePopup>& fields) {
    fields.Add("acceptButton", &QuitGamePopup::acceptButton);
    fields.Add("declineButton", &QuitGamePopup::declineButton);
    fields.Add("blackout", &QuitGamePopup::blackout).Required();
    fields.Add("_hidePosition", &QuitGamePopup::_hidePosition);
    fields.Action("ShowPopup", &QuitGamePopup::ShowPopup);
    fields.Action("HidePopup", &QuitGamePopup::HidePopup);
    fields.Action("OnAcceptClick", &QuitGamePopup::OnAcceptClick);
}

engine::Ref<QuitGamePopup>& QuitGamePopup::Instance() {
    static engine::Global<engine::Ref<QuitGamePopup>> instance;
    return *instance;
}

std::function<void()>& QuitGamePopup::OnAcceptClickHandler() {
    static engine::Global<std::optional<std::function<void()>>> handler;
    // The optional tells never set from set to nothing: only an untouched handler gets the quit
    // action, while an empty function put here stays empty and OnAcceptClick does nothing.
    if (!*handler) *handler = [] { engine::Engine::Get().RequestQuit(); };
    return **handler;
}

void QuitGamePopup::OnCreate() {
    if (!Instance()) Instance() = this;
    _graphicRaycaster = blackout->object().GetAbove<engine::GraphicRaycaster>();
    _rectTransform = &object();
    _rectTransform->SetAnchoredPosition({_rectTransform->anchoredPosition().x, _hidePosition});
}

void QuitGamePopup::OnDestroy() {
    // Only the pop-up that holds the slot clears it, so destroying a second one leaves the first
    // registered.
    if (Instance().get() == this) Instance() = nullptr;
    EscapeButtonClickHandler::Unsubscribe(this, &QuitGamePopup::HidePopup);
}

void QuitGamePopup::ShowPopup() {
    // The flag changes only when a slide ends, so during the slide in it is still false and the
    // running check is what blocks a second start.
    if (isPopupShowed || _tweenSequence.running()) return;
    Toggle(true);
}

void QuitGamePopup::HidePopup() {
    if (!isPopupShowed || _tweenSequence.running()) return;
    Toggle(false);
}

void QuitGamePopup::OnAcceptClick() {
    if (const auto& handler = OnAcceptClickHandler()) handler();
}

void QuitGamePopup::Toggle(bool show) {
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(show);
    engine::Object& panel = *_rectTransform;
    _tweenSequence = engine::Sequence(this)
                         .Append(engine::tween::MoveAnchoredY(panel, show ? 0 : _hidePosition, _duration)
                                     .Eased(show ? engine::Ease::OutBack : engine::Ease::InBack))
                         .Join(engine::tween::Fade(*blackout, show ? _blackOutFade : 0, _duration))
                         .Call(this, [this, show] {
                             // The back key is tied to HidePopup only once the panel has arrived,
                             // and released once it has gone.
                             _tweenSequence = {};
                             isPopupShowed = show;
                             if (show) {
                                 EscapeButtonClickHandler::Subscribe(this, &QuitGamePopup::HidePopup);
                             } else {
                                 EscapeButtonClickHandler::Unsubscribe(this, &QuitGamePopup::HidePopup);
                             }
                         });
}

}  // namespace Orvel::core_utils::QuitGameScreen
