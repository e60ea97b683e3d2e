// The parents' gate: a panel with a sum to solve and a number pad, over a dimmed screen. It lives from the first
// scene to the end of the process.
#pragma once

#include "core/SoundManager/CommonAudioClips.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "parents/ParentalGateMath/MathController.h"
#include "parents/ParentalGateMath/ParentalGate.h"

namespace ParentalGateMathUtils {

class ParentalGateMath : public ParentalGate {
public:
    enum class Orientation { Horizontal, Vertical };

    static constexpr float kDuckedPanelTurn = 90;  // degrees the panel is turned while hidden
    static constexpr float kAppearSeconds = 0.7f, kCloseSeconds = 0.5f, kLayerFadeSeconds = 0.1f;
    static constexpr int kPrompts = 5;  // spoken prompts per language

    static void Describe(engine::Fields<ParentalGateMath>& fields);
    /// The registered gate; empty before its scene has made it, and after it has gone.
    static engine::Ref<ParentalGateMath>& instance();
    /// The gate exists and is up.
    static bool IsShown();

    void Show(engine::Owner owner, std::function<void()> callbackOnSuccess, std::function<void()> callbackOnFail,
              bool withAnimation) override;
    void SetDifficultyLevel(bool isDifficultProblem) { _isDifficultProblem = isDifficultProblem; }
    /// Says the problem aloud, for easy problems only.
    void PlayTask();
    void RemoveCallbacks();
    void SetUpCanvasScale(Orientation orientation);
    void SetVerticalOrientation() { SetUpCanvasScale(Orientation::Vertical); }
    void SetHorizonatalOrientation() { SetUpCanvasScale(Orientation::Horizontal); }

    engine::Ref<engine::Object> popupTransform;  // the panel, with a canvas group of its own
    engine::Ref<MathController> mathController;
    std::vector<engine::Ref<engine::Button>> numberButtons;  // each named after its digit
    engine::Ref<engine::Button> closeButton, layerCloseButton, clearAnswerButton;
    std::shared_ptr<CoreUtils::CommonAudioClips> commonAudioClips;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the whole-screen layer
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Vec2 clearAnswerBtnOriginPosition{0};
    bool isPopupShown = false;  // from the start of a show to the end of the closing
    bool _isDifficultProblem = false;
    std::function<void()> _calbackOnSuccess, _calbackOnFailure;
    bool touchEnabled = false;

private:
    void Check() const override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame(float) override;

    /// Scales the panel down, never up, until it lies wholly on its canvas, close button included.
    void FitPanel();
    void SetTouch(bool enabled);
    void OnNumber(int digit);
    void OnMathCompleted(bool right);
    /// Every way out. `action` runs in place of the stored failure callback when it is given.
    void ClosePopup(std::function<void()> action, bool withAnimation);
    /// The close button, the dimmed layer and the back key close only while the panel waits for digits.
    void CloseAsFailure(bool withSound);
    void ShowClearButton();
    void HideClearButton(bool animated);
    engine::Vec2 HiddenPoint() const;
    void PlayClip(const std::shared_ptr<engine::Clip>& clip) const;
    /// Runs `callback` unless the one who asked for the gate has gone.
    void RunCallback(const std::function<void()>& callback) const;

    engine::Owner callbackOwner;  // who asked for the last show
    bool hasCallbackOwner = false;
    bool isRegistered = false;
    engine::Vec2 fittedTo{0};  // the size of the canvas that the panel was last fitted to
};

}  // namespace ParentalGateMathUtils
