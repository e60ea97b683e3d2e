/*
 * Runs the menu as a small state machine with two resting states and two travelling ones. A button
 * or the back key sets a travelling state and starts a camera move; the move's callback sets the
 * resting state, and StateChanged tells listeners such as the back arrow. Input is taken at rest,
 * so a move isn't interrupted by a second press or a drag. Where a menu opens comes from numbers
 * left in the preferences by the scenes' entry points, read once in OnCreate. During a launch the
 * game icons hold the scroll and the buttons through the shared instance.
 */
#include "shell/MainMenu/MainMenuStateSwitcher.h"

#include "core/BackButton/EscapeButtonClickHandler.h"
#include "core/SceneTransition/SceneTransition.h"
#include "core/ScreenUtils/ScreenUtils.h"
#include "core/SoundManager/AudioManager.h"
#include "core/SoundManager/SoundEffect.h"
#include "engine/audio/Sounds.h"
#include "engine/base/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Tweens.h"
#include "parents/MoreApps/ShelfCanvasController.h"
#include "parents/ParentalGateMath/ParentalGateMath.h"
#include "parents/ThematicPopUp/ThematicPopUp.h"
#include "shell/QuitGameScreen/QuitGamePopup.h"

using namespace engine;
using Orvel::core_utils::BackButton::EscapeButtonClickHandler;

ENGINE_COMPONENT(Quillo::MainMenu::UI::MainMenuStateSwitcher, "MainMenuStateSwitcher");
ENGINE_COMPONENT(Quillo::MainMenu::UI::BackToStartScreenButton, "BackToStartScreenButton");
ENGINE_COMPONENT(Quillo::ScalerUI, "ScalerUI");

namespace Quillo::MainMenu {

void MainMenuConfig::Describe(Fields<MainMenuConfig>& fields) {
    fields.Add("lockIconScaleRange", &MainMenuConfig::lockIconScaleRange);
    fields.Add("playButtonPulseCycleDuration", &MainMenuConfig::playButtonPulseCycleDuration);
    fields.Add("focusDuration", &MainMenuConfig::focusDuration);
    fields.Add("iconWidth", &MainMenuConfig::iconWidth);
    fields.Add("sDistance", &MainMenuConfig::sDistance);
}

}  // namespace Quillo::MainMenu

namespace Quillo::MainMenu::UI {

namespace {

constexpr const char* kDeepLinkKey = "deeplink_open_games";
constexpr const char* kShelfKey = "LoadedShelf";
constexpr const char* kParentsKey = "LoadForParents";
constexpr float kPixelsPerUnit = 100;  // of a drag, at a drag speed of 1
constexpr float kStillSpeed = 0.01f;   // world units a second below which a glide ends

// Outlives a single menu: when no key is stored, a new menu opens in the initial state as it last
// stood.
struct Shared {
    Ref<MainMenuStateSwitcher> instance;
    MainMenuState initial = MainMenuState::FocusedOnStartScreen;
};
Global<Shared> shared;

// Decodes the number stored on leaving the menu. 1 gives the start screen at rest; any other value
// gives the travelling state, since the camera still has to be brought to the island.
MainMenuState ArrivalFrom(int value) {
    return value == 1 ? MainMenuState::FocusedOnStartScreen : MainMenuState::FocusingOnIsland;
}

}  // namespace

Ref<MainMenuStateSwitcher>& MainMenuStateSwitcher::Instance() {
    return shared->instance;
}
MainMenuState& MainMenuStateSwitcher::InitialState() {
    return shared->initial;
}

void MainMenuStateSwitcher::Describe(Fields<MainMenuStateSwitcher>& fields) {
    fields.Add("mainCamera", &MainMenuStateSwitcher::mainCamera);
    fields.Add("cameraController", &MainMenuStateSwitcher::cameraController);
    fields.Add("config", &MainMenuStateSwitcher::config);
    fields.Add("focusToIslandButton", &MainMenuStateSwitcher::focusToIslandButton);
    fields.Add("focusToStartScreenButton", &MainMenuStateSwitcher::focusToStartScreenButton);
    fields.Add("moreAppBtn", &MainMenuStateSwitcher::moreAppBtn);
    fields.Add("worldCanvas", &MainMenuStateSwitcher::worldCanvas);
    fields.Add("forParentsUI", &MainMenuStateSwitcher::forParentsUI);
    fields.Add("_clickSound", &MainMenuStateSwitcher::_clickSound);
    fields.Add("dragSpeed", &MainMenuStateSwitcher::dragSpeed);
    fields.Add("inertiaDamping", &MainMenuStateSwitcher::inertiaDamping);
    fields.Action("SwitchState", &MainMenuStateSwitcher::SwitchState);
    fields.Action("ReturnBackOrExit", &MainMenuStateSwitcher::ReturnBackOrExit);
    fields.Action("OpenMoreApps", &MainMenuStateSwitcher::OpenMoreApps);
}

void MainMenuStateSwitcher::OnCreate() {
    shared->instance = this;
    // The rest of the class reads config without a check, so there must be one even when no asset
    // is set.
    if (!config) config = std::make_shared<MainMenuConfig>();
    Assets::Get().ReleaseUnused();
    Prefs& prefs = Prefs::Get();
    MainMenuState& initial = shared->initial;
    // The three keys are read in rising order of priority, each overwriting the last: with a deep
    // link and a stored parents' value of 1, the menu opens on the start screen. Each is reset or
    // deleted here so that it works for one opening.
    if (prefs.Has(kDeepLinkKey) && prefs.GetInt(kDeepLinkKey) == 1) {
        initial = MainMenuState::FocusingOnIsland;
        prefs.SetInt(kDeepLinkKey, 0);
    }
    if (prefs.Has(kShelfKey)) {
        initial = ArrivalFrom(prefs.GetInt(kShelfKey));
        prefs.Delete(kShelfKey);
    }
    if (prefs.Has(kParentsKey)) {
        initial = ArrivalFrom(prefs.GetInt(kParentsKey));
        Log("Previous was ForParents ");
        prefs.Delete(kParentsKey);
        Log("InitialState: " + EnumName(initial));
    }
    currentState = initial;
    if (forParentsUI && worldCanvas) forParentsUI->SetParent(worldCanvas.get(), true);
    for (const Ref<Button>& button : {focusToIslandButton, focusToStartScreenButton}) {
        if (button) button->Clicked.Subscribe(Owner(this), [this] { SwitchState(); });
    }
    // A zero duration puts the camera on the island without a visible journey. It goes through the
    // same callback as a normal move, which is what turns the state into FocusedOnIsland and lets
    // scrolling begin.
    if (currentState == MainMenuState::FocusingOnIsland) FocusOnIsland(0);
}

void MainMenuStateSwitcher::OnStart() {
    // These two serve OpenMoreApps; the place buttons use _clickSound, which comes from the
    // fields.
    audioController = CoreUtils::SoundManager::Audio::AudioManager::audioController();
    clickSound = Clip::Load("click");
    EscapeButtonClickHandler::Subscribe(this, &MainMenuStateSwitcher::ReturnBackOrExit);
}

void MainMenuStateSwitcher::OnDestroy() {
    // Matches the subscription in OnStart; the handler was given a bare pointer to this object,
    // which mustn't be called after it is gone.
    EscapeButtonClickHandler::Unsubscribe(this, &MainMenuStateSwitcher::ReturnBackOrExit);
}

bool MainMenuStateSwitcher::GateShown() {
    return ParentalGateMathUtils::ParentalGateMath::IsShown();
}

void MainMenuStateSwitcher::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    if (audioClip) Sounds::Get().PlaySound(audioClip);
}

void MainMenuStateSwitcher::SwitchState() {
    // A press during a move is dropped, not queued, and makes no sound.
    if (currentState == MainMenuState::FocusingOnStartScreen || currentState == MainMenuState::FocusingOnIsland) {
        return;
    }
    PlaySound(_clickSound);
    if (currentState == MainMenuState::FocusedOnIsland) {
        // Saved before the move, which takes the camera to x = 0 and so loses the place; the next
        // visit to the island starts from the stored one.
        if (cameraController) cameraController->SaveScrollPosition();
        currentState = MainMenuState::FocusingOnStartScreen;
        FocusOnStartScreen();
    } else {
        // Set before the move starts, because the move's callback overwrites it with the resting
        // state.
        currentState = MainMenuState::FocusingOnIsland;
        FocusOnIsland(config->FocusDuration());
    }
    StateChanged.Raise(currentState);
}

void MainMenuStateSwitcher::FocusOnIsland(float duration) {
    Log("FOCUS ON ISLAND");
    Log("FOCUS ON LAST SCROLL POSITION");
    // The callback is the way out of the travelling state, so cameraController has to be set for
    // the menu to come to rest.
    if (!cameraController) return;
    cameraController->FocusOnLastScrollPosition(
        duration, [this] { FocusAnimationCompleteHandler(MainMenuState::FocusedOnIsland); });
}

void MainMenuStateSwitcher::FocusOnStartScreen() {
    if (!cameraController) return;
    cameraController->FocusOnStartScreen(
        [this] { FocusAnimationCompleteHandler(MainMenuState::FocusedOnStartScreen); });
}

void MainMenuStateSwitcher::FocusAnimationCompleteHandler(MainMenuState newState) {
    Log("ANIMATION COMPLETE");
    currentState = newState;
    StateChanged.Raise(newState);
}

void MainMenuStateSwitcher::ReturnBackOrExit() {
    if (currentState == MainMenuState::FocusingOnStartScreen || currentState == MainMenuState::FocusingOnIsland) {
        return;
    }
    // The season's pop-up takes the press that closes it; the menu waits for the next one.
    if (Orvel::core_utils::ThematicPopUp::ThematicPopUp::IsOnScreen()) return;
    // On the start screen the back key asks about quitting. With the gate shown this test fails
    // and the press ends in the next one, which does nothing but log.
    if (currentState == MainMenuState::FocusedOnStartScreen && !GateShown()) {
        if (auto& popup = Orvel::core_utils::QuitGameScreen::QuitGamePopup::Instance()) popup->ShowPopup();
        return;
    }
    // Past this point the menu is at rest on the island, with no gate shown and no game loading,
    // so the press means going back up.
    if (currentState != MainMenuState::FocusedOnIsland || _isLoadingGame || GateShown()) {
        Log("Exit");
        return;
    }
    currentState = MainMenuState::FocusingOnStartScreen;
    FocusOnStartScreen();
    if (auto& shelf = Orvel::MoreApps::ShelfCanvasController::instance()) shelf->badgeShown = false;
    StateChanged.Raise(MainMenuState::FocusingOnStartScreen);
}

void MainMenuStateSwitcher::OnFrame(float seconds) {
    // The resting state is required because ProcessInput sets the camera's position directly and
    // would fight a tween that is moving it.
    if (!scrollBlocked && !GateShown() && currentState == MainMenuState::FocusedOnIsland) ProcessInput(seconds);
}

void MainMenuStateSwitcher::ProcessInput(float seconds) {
    if (!mainCamera || !cameraController) return;
    const Input& input = Input::Get();
    Object& camera = mainCamera->object();
    const Vec2 pointer = input.pointerPosition();
    if (input.pointerWentDown()) {
        dragOrigin = Vec3(pointer, 0);
        xVelocity = 0;
    } else if (input.pointerHeld()) {
        // The origin is moved along each frame, so dx is the movement since the last frame, not
        // since the press. At a drag speed of 1, 50 pixels to the right move the camera 0.5 units
        // to the left, and the island follows the finger.
        const float dx = pointer.x - dragOrigin.x;
        Vec3 at = camera.position();
        at.x = cameraController->ClampXValue(at.x - dx * dragSpeed / kPixelsPerUnit);
        camera.SetPosition(at);
        dragOrigin = Vec3(pointer, 0);
        // The speed the glide starts with: those 50 pixels in a sixtieth of a second give 30 units
        // a second. A finger held still before release gives 0 and so no glide; a frame of zero
        // length would otherwise divide by zero.
        xVelocity = seconds > 0 ? (dx / kPixelsPerUnit) / seconds : 0;
    } else if (std::abs(xVelocity) > kStillSpeed) {
        // The damping is applied once a frame, not per second: 30 becomes 28.5, then about 27.1.
        // At the range's edge the clamp holds the camera while the speed goes on falling.
        xVelocity *= inertiaDamping;
        Vec3 at = camera.position();
        at.x = cameraController->ClampXValue(at.x - xVelocity * seconds);
        camera.SetPosition(at);
    }
}

void MainMenuStateSwitcher::BlockTouch(bool isLoadingGame) {
    // Read by ReturnBackOrExit, so the back key is held along with the buttons.
    _isLoadingGame = isLoadingGame;
    for (const Ref<Button>& button : {focusToIslandButton, focusToStartScreenButton, moreAppBtn}) {
        if (button) button->SetEnabled(!isLoadingGame);
    }
}

void MainMenuStateSwitcher::FocusOnObjectBeforeLaunch(const Object& objectToFocus) {
    // Stops ProcessInput from moving the camera against the tween. The speed is cleared too, or an
    // old glide would resume when ReleaseScroll lifts the block.
    scrollBlocked = true;
    xVelocity = 0;
    if (cameraController) {
        // The object's centre is kept half an icon plus the free space from the edge: 2.382 +
        // 1.943 / 2 = 3.35 units by default.
        cameraController->FocusOnObject(objectToFocus, config->FocusDuration(),
                                        config->SDistance() + config->IconWidth() * 0.5f);
    }
}

void MainMenuStateSwitcher::OpenMoreApps() {
    if (audioController && clickSound)
        CoreUtils::SoundManager::Audio::SoundEffect::PlaySound(*audioController, clickSound);
    // The same code as the parents' button stores, read back by ArrivalFrom. A press during a move
    // counts as the island.
    Prefs::Get().SetInt(kShelfKey, currentState == MainMenuState::FocusedOnStartScreen ? 1 : 2);
    ChangeSceneWithTransition("ShelfScene");
}

void MainMenuStateSwitcher::ChangeSceneWithTransition(const std::string& sceneName) {
    Start(CoreUtils::SceneTransition::_instance().LoadSceneAsyncWithTransition(sceneName, 1));
}

void BackToStartScreenButton::Describe(Fields<BackToStartScreenButton>& fields) {
    fields.Add("screenStateController", &BackToStartScreenButton::screenStateController);
    fields.Add("config", &BackToStartScreenButton::config);
    fields.Add("buttonImage", &BackToStartScreenButton::buttonImage);
    fields.Add("_backToStartScreenButton", &BackToStartScreenButton::_backToStartScreenButton);
}

void BackToStartScreenButton::OnCreate() {
    buttonRT = &object();
    // OnStateChanged takes the turn's duration from config without a check.
    if (!config) config = std::make_shared<MainMenuConfig>();
    if (screenStateController) {
        screenStateController->StateChanged.Subscribe(Owner(this),
                                                      [this](MainMenuState state) { OnStateChanged(state); });
    }
}

void BackToStartScreenButton::OnStart() {
    // Stays off until the island is reached, so the arrow can't be pressed from the start screen.
    if (_backToStartScreenButton) _backToStartScreenButton->SetEnabled(false);
}

void BackToStartScreenButton::OnStateChanged(MainMenuState state) {
    Log("Screen state change");
    switch (state) {
        case MainMenuState::FocusedOnIsland:
            if (_backToStartScreenButton) _backToStartScreenButton->SetEnabled(true);
            // Set outright as well as turned below: a menu that opens on the island announces its
            // arrival with no travelling state before it, so no turn has run.
            buttonRT->angle = 180;
            if (buttonImage) tween::Fade(*buttonImage, 1, kFadeSeconds);
            break;
        case MainMenuState::FocusedOnStartScreen:
            buttonRT->angle = 0;
            if (buttonImage) tween::Fade(*buttonImage, 0, kFadeSeconds);
            break;
        case MainMenuState::FocusingOnStartScreen:
            // Switched off as soon as the way up begins, while the image is still visible; it
            // fades on arrival.
            if (_backToStartScreenButton) _backToStartScreenButton->SetEnabled(false);
            tween::TurnLocal(*buttonRT, 0, config->FocusDuration());
            break;
        case MainMenuState::FocusingOnIsland:
            tween::TurnLocal(*buttonRT, 180, config->FocusDuration());
            break;
    }
}

}  // namespace Quillo::MainMenu::UI

namespace Quillo {

void ScalerUI::Describe(Fields<ScalerUI>& fields) {
    fields.Add("canvasScaler", &ScalerUI::canvasScaler);
    fields.Add("_tabletPhoneCameraSize", &ScalerUI::_tabletPhoneCameraSize);
    fields.Add("_middlePhoneCameraSize", &ScalerUI::_middlePhoneCameraSize);
    fields.Add("_longPhoneCameraSize", &ScalerUI::_longPhoneCameraSize);
}

void ScalerUI::OnCreate() {
    if (!canvasScaler) return;
    using CoreUtils::ScreenUtils;
    // The first kind that matches wins, so the order matters if a screen answers to more than one.
    // When none matches, the scaler keeps the balance it already had.
    if (ScreenUtils::IsPhone()) {
        canvasScaler->match = _middlePhoneCameraSize;
        Log("IsPhone");
    } else if (ScreenUtils::IsTablet()) {
        canvasScaler->match = _tabletPhoneCameraSize;
        Log("IsTablet");
    } else if (ScreenUtils::IsLongPhone()) {
        canvasScaler->match = _longPhoneCameraSize;
        Log("IsLongPhone");
    }
}

}  // namespace Quillo
