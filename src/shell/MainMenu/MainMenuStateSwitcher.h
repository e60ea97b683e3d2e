// The menu's two places, the start screen and the games island below it, and the moves between them: the place
// buttons, the back key, the drag scroll with its glide, and the hold on everything while a game is launched.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/base/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "shell/MainMenu/CameraController.h"
#include "shell/MainMenu/MainMenuConfig.h"

namespace CoreUtils::SoundManager::Audio {
class AudioController;
}

namespace Quillo::MainMenu::UI {

enum class MainMenuState { FocusedOnIsland, FocusedOnStartScreen, FocusingOnStartScreen, FocusingOnIsland };

class MainMenuStateSwitcher : public engine::Component {
public:
    static void Describe(engine::Fields<MainMenuStateSwitcher>& fields);

    static engine::Ref<MainMenuStateSwitcher>& Instance();
    /// The state in which the next menu opens; the start screen when the app starts.
    static MainMenuState& InitialState();

    MainMenuState CurrentState() const { return currentState; }
    engine::Event<MainMenuState> StateChanged;

    void SwitchState();
    void ReturnBackOrExit();
    void FocusOnIsland(float duration);
    void FocusOnStartScreen();
    void FocusAnimationCompleteHandler(MainMenuState newState);
    void FocusOnObjectBeforeLaunch(const engine::Object& objectToFocus);
    void BlockTouch(bool isLoadingGame);
    /// Lets the island scroll again after a launch that found no game to open.
    void ReleaseScroll() { scrollBlocked = false; }
    void OpenMoreApps();
    void ChangeSceneWithTransition(const std::string& sceneName);
    void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);
    void ProcessInput(float seconds);

    bool isLoadingGame() const { return _isLoadingGame; }

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraController> cameraController;
    std::shared_ptr<MainMenuConfig> config;
    engine::Ref<engine::Button> focusToIslandButton, focusToStartScreenButton, moreAppBtn;
    engine::Ref<engine::Object> worldCanvas, forParentsUI;
    std::shared_ptr<engine::Clip> _clickSound;
    float dragSpeed = 1;
    float inertiaDamping = 0.95f;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame(float seconds) override;
    static bool GateShown();

    MainMenuState currentState = MainMenuState::FocusedOnStartScreen;
    bool _isLoadingGame = false;
    bool scrollBlocked = false;
    engine::Vec3 dragOrigin{0};
    float xVelocity = 0;
    std::shared_ptr<CoreUtils::SoundManager::Audio::AudioController> audioController;
    std::shared_ptr<engine::Clip> clickSound;
};

/// The arrow that brings the child back up to the start screen; it turns and fades with the state.
class BackToStartScreenButton : public engine::Component {
public:
    static void Describe(engine::Fields<BackToStartScreenButton>& fields);

    engine::Ref<MainMenuStateSwitcher> screenStateController;
    std::shared_ptr<MainMenuConfig> config;
    engine::Ref<engine::Object> buttonRT;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Button> _backToStartScreenButton;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStateChanged(MainMenuState state);

    static constexpr float kFadeSeconds = 0.5f;
};

}  // namespace Quillo::MainMenu::UI

namespace Quillo {

/// Sets the canvas scaler's balance of width and height by the kind of screen.
class ScalerUI : public engine::Component {
public:
    static void Describe(engine::Fields<ScalerUI>& fields);

    engine::Ref<engine::CanvasScaler> canvasScaler;
    float _tabletPhoneCameraSize = 1, _middlePhoneCameraSize = 1, _longPhoneCameraSize = 1;

private:
    void OnCreate() override;
};

}  // namespace Quillo
