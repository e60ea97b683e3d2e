/*
 * Runs the gate from request to callback. Show resets the panel, asks MathController for a problem
 * and slides the panel in; number keys go through OnNumber to the controller, which answers
 * through OnMathCompleted. A right answer closes the panel with the success callback, a wrong one
 * shakes it and brings a new problem, and the ways of cancelling close it with the failure
 * callback. `touchEnabled` ties this together: it is on only while the panel waits for input, so
 * no tap or back key can cut into an animation or close the gate twice.
 */
#include "parents/ParentalGateMath/ParentalGateMath.h"

#include <charconv>

#include "core/AppUtils/Utils.h"
#include "core/BackButton/EscapeButtonClickHandler.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "core/ScreenUtils/ScreenUtils.h"
#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/locale/Localization.h"
#include "engine/render/Screen.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"

namespace ParentalGateMathUtils {

namespace {

using Orvel::core_utils::BackButton::EscapeButtonClickHandler;

constexpr float kClearButtonShift = 27;  // UI units to the right of its place while hidden
constexpr float kClearButtonHiddenScale = 0.8f;
// UI units given to the screen's width when upright and to its height when lying on its side.
constexpr float kTabletReference = 1170, kPhoneReference = 940;
// The step also times the clear button's appearance; the shake distance is in the panel's local
// units.
constexpr float kShakeStep = 0.2f, kShake = 10;

engine::Global<engine::Ref<ParentalGateMath>> registered;

// The whole name has to be a number: "7" gives 7, while "7a" and an empty name give nothing. Keys
// need names from 0 to 9, because the value later picks a digit picture by index.
std::optional<int> DigitNamed(const std::string& name) {
    int digit = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), digit);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return digit;
}

}  // namespace

ENGINE_COMPONENT(ParentalGateMath, "ParentalGateMath");

ParentalGate* ParentalGate::GetInstance(bool participateInABTest) {
    _isParticipatingInABTest = participateInABTest;
    ParentalGateMath* gate = ParentalGateMath::instance().get();
    // Each call puts the difficulty back to easy, so SetDifficultyLevel has to come after it and
    // before Show.
    if (gate) gate->_isDifficultProblem = false;
    return gate;
}

engine::Ref<ParentalGateMath>& ParentalGateMath::instance() {
    return *registered;
}

bool ParentalGateMath::IsShown() {
    const ParentalGateMath* gate = instance().get();
    return gate && gate->isPopupShown;
}

void ParentalGateMath::Describe(engine::Fields<ParentalGateMath>& fields) {
    fields.Add("popupTransform", &ParentalGateMath::popupTransform).Required();
    fields.Add("mathController", &ParentalGateMath::mathController).Required();
    fields.Add("numberButtons", &ParentalGateMath::numberButtons);
    fields.Add("closeButton", &ParentalGateMath::closeButton).Required();
    fields.Add("layerCloseButton", &ParentalGateMath::layerCloseButton).Required();
    fields.Add("clearAnswerButton", &ParentalGateMath::clearAnswerButton).Required();
    fields.Add("commonAudioClips", &ParentalGateMath::commonAudioClips).Required();
    fields.Add("canvasGroup", &ParentalGateMath::canvasGroup).Required();
    fields.Add("canvasScaler", &ParentalGateMath::canvasScaler).Required();
    fields.Add("_isDifficultProblem", &ParentalGateMath::_isDifficultProblem);
}

// SetTouch and the clear button's methods fetch these two components with Require each time they
// run.
void ParentalGateMath::Check() const {
    if (!popupTransform->Get<engine::CanvasGroup>()) throw std::runtime_error("the panel needs a canvas group");
    if (!clearAnswerButton->object().Get<engine::Image>()) throw std::runtime_error("the clear button needs an image");
}

void ParentalGateMath::OnCreate() {
    // A second gate, for instance from a scene loaded again, removes itself before it registers or
    // subscribes to anything.
    if (instance()) {
        SetEnabled(false);
        object().Destroy();
        return;
    }
    object().KeepAcrossScenes();
    instance() = this;
    isRegistered = true;

    SetTouch(false);
    // The layer stays in place while hidden, so it must let touches through to what lies beneath.
    canvasGroup->blocksRaycasts = false;
    // Stored before the first HideClearButton, which works out the hidden place from it.
    clearAnswerBtnOriginPosition = clearAnswerButton->object().anchoredPosition();
    HideClearButton(false);

    for (const auto& key : numberButtons) {
        // A button whose name is not a number gets no handler.
        if (const auto digit = DigitNamed(key->object().name)) {
            key->Clicked.Subscribe(this, [this, digit = *digit] { OnNumber(digit); });
        }
    }
    closeButton->Clicked.Subscribe(this, [this] { CloseAsFailure(true); });
    // The dimmed layer and the back key close without the click sound; only the close button has
    // it.
    layerCloseButton->Clicked.Subscribe(this, [this] { CloseAsFailure(false); });
    clearAnswerButton->Clicked.Subscribe(this, [this] {
        if (!touchEnabled) return;
        PlayClip(commonAudioClips->getClip);
        mathController->ClearAnswer();
        HideClearButton(true);
    });

    const auto& screen = engine::Screen::Get();
    // A square screen counts as upright.
    SetUpCanvasScale(screen.height() >= screen.width() ? Orientation::Vertical : Orientation::Horizontal);
    EscapeButtonClickHandler::Subscribe(this, [this] { CloseAsFailure(false); });
}

void ParentalGateMath::OnDestroy() {
    // The buttons' subscriptions and the back key's end with this component.
    if (isRegistered && instance().get() == this) instance() = nullptr;
}

void ParentalGateMath::SetTouch(bool enabled) {
    // The canvas group stops touches on the panel only; the flag also holds back the dimmed layer
    // and the back key, whose handlers test it.
    touchEnabled = enabled;
    popupTransform->Require<engine::CanvasGroup>().blocksRaycasts = enabled;
}

void ParentalGateMath::SetUpCanvasScale(Orientation orientation) {
    const float size = CoreUtils::ScreenUtils::IsTablet() ? kTabletReference : kPhoneReference;
    // `match` picks the side that the reference size applies to, 0 for width and 1 for height; the
    // other side is left at 0.
    if (orientation == Orientation::Vertical) {
        canvasScaler->referenceResolution = {size, 0};
        canvasScaler->match = 0;
    } else {
        canvasScaler->referenceResolution = {0, size};
        canvasScaler->match = 1;
    }
}

void ParentalGateMath::Show(engine::Owner owner, std::function<void()> callbackOnSuccess,
                            std::function<void()> callbackOnFail, bool withAnimation) {
    isPopupShown = true;
    FitPanel();
    mathController->GenerateMathTask([this](bool right) { OnMathCompleted(right); }, _isDifficultProblem);
    // A close while one digit was typed leaves the clear button out; the new problem starts with nothing typed.
    mathController->hasInput = false;
    HideClearButton(false);
    // Puts the panel in its hidden pose with the layer transparent and touch off, ready for the
    // tweens below. Neither callback of an earlier show runs, since this path only runs the action
    // it is given.
    ClosePopup(nullptr, false);

    canvasGroup->blocksRaycasts = true;
    layerCloseButton->SetEnabled(true);
    // Read before the move empties `owner`. It records whether an owner was given at all, which
    // RunCallback needs later.
    hasCallbackOwner = static_cast<bool>(owner);
    callbackOwner = std::move(owner);
    _calbackOnSuccess = std::move(callbackOnSuccess);
    _calbackOnFailure = std::move(callbackOnFail);
    engine::tween::Fade(*canvasGroup, 1, kLayerFadeSeconds);

    engine::Object& panel = *popupTransform;
    if (withAnimation) {
        engine::tween::MoveAnchored(panel, {0, 0}, kAppearSeconds).Eased(engine::Ease::OutBack);
        // Move and turn take the same 0.7 seconds, so the prompt and the touch start once the
        // panel is in place.
        engine::tween::TurnLocal(panel, 0, kAppearSeconds).Eased(engine::Ease::OutSine).Then(this, [this] {
            PlayTask();
            SetTouch(true);
        });
    } else {
        panel.SetAnchoredPosition({0, 0});
        panel.angle = 0;
        SetTouch(true);
    }
}

void ParentalGateMath::OnNumber(int digit) {
    if (!touchEnabled) return;
    PlayClip(commonAudioClips->parentalGateNumberClickClip);
    mathController->Input(digit);
    // A second digit is judged inside Input, so OnMathCompleted has already run here; `hasInput`
    // is then false and the clear button goes.
    if (mathController->hasInput) {
        ShowClearButton();
    } else {
        HideClearButton(true);
    }
}

void ParentalGateMath::OnMathCompleted(bool right) {
    // Off until the panel has closed or the next problem is in place, so that further keys cannot
    // change a judged answer.
    SetTouch(false);
    if (right) {
        PlayClip(commonAudioClips->parentalGateRightClip);
        // The stored callback is looked up when the closing ends, not now, so RemoveCallbacks
        // still takes effect during the animation. Passing an action also keeps ClosePopup from
        // running the failure callback.
        Launch(mathController->CorrectAnswerAnimation(
            [this] { ClosePopup([this] { RunCallback(_calbackOnSuccess); }, true); }));
        return;
    }
    PlayClip(commonAudioClips->parentalGateWrongClip);
    engine::Object& panel = *popupTransform;
    // The relative steps of -10, +20 and -10 add up to 0, so the panel ends where it began.
    // ClearTask comes after the first step; its 0.2 seconds of shrinking fit into the 0.4 seconds
    // left, so the digits change while out of sight.
    engine::Sequence(&panel)
        .Append(engine::tween::MoveLocalX(panel, -kShake, kShakeStep).Relative().Eased(engine::Ease::OutSine))
        .Call(this, [this] { mathController->ClearTask(); })
        .Append(engine::tween::MoveLocalX(panel, 2 * kShake, kShakeStep).Relative().Eased(engine::Ease::InOutSine))
        .Append(engine::tween::MoveLocalX(panel, -kShake, kShakeStep).Relative().Eased(engine::Ease::InOutSine))
        .Call(this, [this] {
            // ClearTask dropped the callback, so it is handed over again with the new problem.
            mathController->GenerateMathTask([this](bool again) { OnMathCompleted(again); }, _isDifficultProblem);
            Launch(mathController->ShowTaskAgain([this] {
                PlayTask();
                SetTouch(true);
            }));
        });
}

void ParentalGateMath::CloseAsFailure(bool withSound) {
    if (!touchEnabled) return;
    if (withSound) PlayClip(commonAudioClips->clickClip);
    // With no action given, the animated closing ends in the stored failure callback.
    ClosePopup(nullptr, true);
}

void ParentalGateMath::ClosePopup(std::function<void()> action, bool withAnimation) {
    SetTouch(false);
    engine::Object& panel = *popupTransform;
    // The instant form serves Show: it leaves `isPopupShown` and the layer's blocking alone, and
    // no action means no callback at all.
    if (!withAnimation) {
        if (action) action();
        canvasGroup->alpha = 0;
        panel.SetAnchoredPosition(HiddenPoint());
        panel.angle = kDuckedPanelTurn;
        return;
    }
    // Ends whatever still moves the panel, so that only the closing tweens steer it.
    engine::tween::Kill(panel);
    engine::tween::MoveAnchored(panel, HiddenPoint(), kCloseSeconds).Eased(engine::Ease::InBack);
    engine::tween::TurnLocal(panel, kDuckedPanelTurn, kCloseSeconds)
        .Eased(engine::Ease::InSine)
        .Then(this, [this, action = std::move(action)] {
            // The callback runs while IsShown still answers true; the layer is released and faded
            // afterwards.
            if (action) {
                action();
            } else {
                RunCallback(_calbackOnFailure);
            }
            canvasGroup->blocksRaycasts = false;
            layerCloseButton->SetEnabled(false);
            engine::tween::Fade(*canvasGroup, 0, kLayerFadeSeconds);
            isPopupShown = false;
        });
}

void ParentalGateMath::OnLateFrame(float) {
    // The canvas changes size when the screen turns. A hidden gate needs no refit, since Show fits
    // the panel anyway.
    if (isPopupShown && popupTransform->parent() && popupTransform->parent()->rect().size() != fittedTo) FitPanel();
}

void ParentalGateMath::FitPanel() {
    engine::Object* canvas = popupTransform->parent();
    if (!canvas) return;
    fittedTo = canvas->rect().size();
    // What the panel covers: its card, and the close button where it stands out over a corner.
    engine::Rect covered{-popupTransform->size() / 2.f, popupTransform->size() / 2.f};
    const engine::Object& close = closeButton->object();
    // The close button's reach is taken on both sides of the centre, as the panel is scaled about
    // its middle.
    const engine::Vec2 reach = glm::abs(close.anchoredPosition()) + close.size() / 2.f;
    covered.max = glm::max(covered.max, reach);
    covered.min = glm::min(covered.min, -reach);
    constexpr float kMargin = 24;  // units kept clear at each edge of the screen
    const engine::Vec2 room = fittedTo - 2 * kMargin;
    const engine::Vec2 need = covered.size();
    // A card of 800 by 1000 whose close button reaches 420 and 520 from the centre needs 840 by
    // 1040. On a canvas of 940 by 900 the room is 892 by 852, so the factor is 852 / 1040, about
    // 0.82; the 1 in the list keeps a large canvas from enlarging the panel.
    const float factor = std::min({1.f, room.x / need.x, room.y / need.y});
    popupTransform->scale = engine::Vec3(factor, factor, 1);
}

engine::Vec2 ParentalGateMath::HiddenPoint() const {
    // Below the bottom edge, towards the right, in the units of the panel's parent.
    const engine::Vec2 room = popupTransform->parent()->rect().size();
    // A parent of 940 by 1600 gives (470, -2400). It is worked out at each call, so it follows the
    // current canvas size, and the panel must have a parent.
    return {room.x / 2, -1.5f * room.y};
}

void ParentalGateMath::ShowClearButton() {
    engine::Object& button = clearAnswerButton->object();
    auto& image = button.Require<engine::Image>();
    // Fades belong to the image, moves and scaling to the button, so both are stopped before the
    // button is set to its hidden pose and brought in from there.
    engine::tween::Kill(button);
    engine::tween::Kill(image);
    image.raycastTarget = true;
    button.SetAnchoredPosition(clearAnswerBtnOriginPosition + engine::Vec2(kClearButtonShift, 0));
    image.color.a = 0;
    button.scale = engine::Vec3(kClearButtonHiddenScale);
    engine::tween::Fade(image, 1, kShakeStep);
    engine::tween::MoveAnchored(button, clearAnswerBtnOriginPosition, kShakeStep).Eased(engine::Ease::OutSine);
    engine::tween::Scale(button, 1, kShakeStep);
}

void ParentalGateMath::HideClearButton(bool animated) {
    constexpr float kFade = 0.1f, kShrink = 0.2f;
    engine::Object& button = clearAnswerButton->object();
    auto& image = button.Require<engine::Image>();
    // Turned off at once, even when animated, so that a fading or invisible button takes no
    // touches.
    image.raycastTarget = false;
    const engine::Vec2 aside = clearAnswerBtnOriginPosition + engine::Vec2(kClearButtonShift, 0);
    // A show still under way ends here: its longer fade would otherwise bring the button back after this one.
    engine::tween::Kill(button);
    engine::tween::Kill(image);
    if (!animated) {
        button.SetAnchoredPosition(aside);
        button.scale = engine::Vec3(kClearButtonHiddenScale);
        image.color.a = 0;
        return;
    }
    engine::tween::Fade(image, 0, kFade);
    engine::tween::MoveAnchored(button, aside, kFade).Eased(engine::Ease::OutSine);
    // The shrinking outlasts the fade by 0.1 seconds, by which time the button can no longer be
    // seen.
    engine::tween::Scale(button, kClearButtonHiddenScale, kShrink);
}

void ParentalGateMath::PlayTask() {
    using OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils::AppPlatform;
    using OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils::Utils;
    if (_isDifficultProblem) return;
    std::string code = engine::Localization::Get().CurrentLanguageCode();
    // The app's language code is plain "en", so the British recordings are chosen by the phone's
    // own preferred language, and on iOS only.
    if (Utils::GetPlatform() == AppPlatform::IOS && code == "en" &&
        OVToolkitUtilities::NativeBindings::MyNativeBindings::GetPrefferedLanguage() == "en-GB") {
        code = "en-GB";
    }
    // The upper bound is exclusive, so this gives 1 to 5, as in "localization/en/title-3". When no
    // clip is loaded, nothing is played.
    const int prompt = engine::Random::Get().Int(1, kPrompts + 1);
    if (auto clip = engine::Clip::Load(fmt::format("localization/{}/title-{}", code, prompt))) {
        engine::Sounds::Get().PlaySound(std::move(clip));
    }
}

// The gate stays up; it can still be solved or closed, but then calls nobody.
void ParentalGateMath::RemoveCallbacks() {
    _calbackOnSuccess = nullptr;
    _calbackOnFailure = nullptr;
}

void ParentalGateMath::RunCallback(const std::function<void()>& callback) const {
    // An empty `callbackOwner` can mean that none was given or that it has gone. Only the second
    // case, marked by `hasCallbackOwner`, holds the callback back.
    if (!callback || (hasCallbackOwner && !callbackOwner)) return;
    callback();
}

void ParentalGateMath::PlayClip(const std::shared_ptr<engine::Clip>& clip) const {
    // A clip left unset in the collection just means silence.
    if (clip) engine::Sounds::Get().PlayUiSound(clip);
}

}  // namespace ParentalGateMathUtils
