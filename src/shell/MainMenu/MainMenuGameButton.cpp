/*
 * Turns a tap on an island icon into a game launch, and opens the parents' area once its gate is
 * passed. An icon tells a tap from a drag, checks with the menu's state switcher that the island
 * is at rest, then starts a routine that plays the icon, waits and loads the scene. One launch
 * flag is shared by the icons, so a second tap during a launch is ignored. Both ways out of the
 * menu go through the scene transition, and the parents' button first stores a number that the
 * next menu reads to choose its opening place.
 */
#include "shell/MainMenu/MainMenuGameButton.h"

#include "core/SceneTransition/SceneTransition.h"
#include "engine/audio/Sounds.h"
#include "engine/locale/Localization.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Tweens.h"
#include "parents/ParentalGateMath/ParentalGateMath.h"

using namespace engine;
using Quillo::MainMenu::UI::MainMenuState;
using Quillo::MainMenu::UI::MainMenuStateSwitcher;

ENGINE_COMPONENT(Quillo::MainMenuGameButton, "MainMenuGameButton");
ENGINE_COMPONENT(Quillo::ForParentsButton, "ForParentsButton");
ENGINE_COMPONENT(Quillo::DowloadingImageAnimation, "DowloadingImageAnimation");

namespace Quillo {

namespace {

Global<bool> launched;
constexpr const char* kFinishedPrefix = "finish_";
constexpr const char* kFinishedLook = "stage-active";
constexpr float kBobHeight = 5, kBobSeconds = 0.5f;

}  // namespace

bool& MainMenuGameButton::s_isLaunched() {
    return *launched;
}

void MainMenuGameButton::Describe(Fields<MainMenuGameButton>& fields) {
    fields.Add("gameSceneName", &MainMenuGameButton::gameSceneName);
    fields.Add("skeleton", &MainMenuGameButton::skeleton);
    fields.Add("platformSkeleton", &MainMenuGameButton::platformSkeleton);
    fields.Add("_clickOnGameSound", &MainMenuGameButton::_clickOnGameSound);
    fields.Add("dragThreshold", &MainMenuGameButton::dragThreshold);
}

void MainMenuGameButton::OnStart() {
    *launched = false;
    // Kept for StartGameDelay; OnItemClicked asks for the instance afresh.
    _mainMenuStateSwitcher = MainMenuStateSwitcher::Instance();
    CheckForFinished();
}

void MainMenuGameButton::CheckForFinished() {
    Prefs& prefs = Prefs::Get();
    const std::string key = kFinishedPrefix + gameSceneName;
    if (!prefs.Has(key)) return;
    // A platform whose skeleton lacks this animation keeps its usual look.
    if (platformSkeleton && platformSkeleton->data().FindAnimation(kFinishedLook)) {
        platformSkeleton->Play(1, kFinishedLook, true);
    }
    // A stored 1 becomes 2 the first time the menu sees it; both values show the finished look,
    // since the test above asks just whether the key exists.
    if (prefs.GetInt(key) == 1) prefs.SetInt(key, 2);
}

void MainMenuGameButton::OnPointerDown(PointerEvent& event) {
    isPressed = true;
    initMousePosition = event.position;
}

void MainMenuGameButton::OnDrag(PointerEvent& event) {
    // Once set, the flag holds until release, even if the finger comes back. With a threshold of
    // 100, a press at (200, 300) moved to (260, 380) is exactly 100 away and already counts as a
    // drag.
    if (glm::distance(event.position, initMousePosition) >= dragThreshold) isDragging = true;
}

void MainMenuGameButton::OnPointerUp(PointerEvent&) {
    if (isDragging) {
        isDragging = isPressed = false;
    } else if (isPressed) {
        isPressed = false;
        OnItemClicked();
    }
}

void MainMenuGameButton::OnItemClicked() {
    const auto& menu = MainMenuStateSwitcher::Instance();
    // The icon is refused while the camera is still travelling as well as on the start screen.
    if (!menu || menu->CurrentState() != MainMenuState::FocusedOnIsland) {
        Log("NOT FOCUSED ON ISLAND");
        return;
    }
    if (*launched) {
        Log("Game is launched");
        return;
    }
    *launched = true;
    // The camera starts to bring the icon into view while the routine plays its animation, so the
    // two overlap.
    menu->FocusOnObjectBeforeLaunch(object());
    Start(StartGameDelay());
}

float MainMenuGameButton::PlayIconAnimationAndEnterGame() {
    float seconds = 0;
    if (skeleton) {
        // The skeletons may use either name for the tap animation; the first one found is played
        // and gives the wait.
        for (const char* name : {"tap", "tab"}) {
            if (const Animation* animation = skeleton->data().FindAnimation(name)) {
                skeleton->Queue(3, name, false);
                seconds = animation->duration;
                break;
            }
        }
    }
    PlaySound(_clickOnGameSound);
    return seconds;
}

void MainMenuGameButton::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    if (audioClip) Sounds::Get().PlaySound(audioClip);
}

Routine MainMenuGameButton::StartGameDelay() {
    const float seconds = PlayIconAnimationAndEnterGame();
    // Holds the place buttons and the back key for the length of the wait; each way out of this
    // routine lifts it again.
    if (_mainMenuStateSwitcher) _mainMenuStateSwitcher->BlockTouch(true);
    // An icon without a tap animation launches at once.
    const float wait = gameSceneName == "Game2" ? kLongerWaitSeconds : seconds;
    if (wait > 0) co_await Seconds(wait);
    if (!World::HasScene(gameSceneName)) {
        // A game still to come: the icon has had its say, and the child stays on the island.
        LogWarning("There is no game " + gameSceneName + " yet");
        *launched = false;
        if (_mainMenuStateSwitcher) {
            _mainMenuStateSwitcher->BlockTouch(false);
            _mainMenuStateSwitcher->ReleaseScroll();
        }
        co_return;
    }
    // The launch flag stays set on this path; the icons of the next menu clear it in OnStart.
    Start(CoreUtils::SceneTransition::_instance().LoadSceneAsyncWithTransition(gameSceneName, 1,
                                                                               CoreUtils::SceneTransition::kBlack));
    if (_mainMenuStateSwitcher) _mainMenuStateSwitcher->BlockTouch(false);
}

void ForParentsButton::Describe(Fields<ForParentsButton>& fields) {
    fields.Add("_clickSound", &ForParentsButton::_clickSound);
    fields.Add("_title", &ForParentsButton::_title);
    fields.Add("_thaiFont", &ForParentsButton::_thaiFont);
    fields.Add("_mainMenuStateSwitcher", &ForParentsButton::_mainMenuStateSwitcher);
}

void ForParentsButton::OnStart() {
    std::string language = Localization::Get().CurrentLanguage();
    // Lowercased so that the comparison doesn't depend on how the language name is capitalised.
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return std::tolower(c); });
    if (language == "thai" && _title) _title->font = _thaiFont;
    if (auto* button = object().Get<Button>()) button->Clicked.Subscribe(Owner(this), [this] { OnClick(); });
}

void ForParentsButton::OnClick() {
    if (_clickSound) _clickSound->Play();
    auto& gate = ParentalGateMathUtils::ParentalGateMath::instance();
    if (!gate) return;
    gate->Show(Owner(this), [this] { OnGatePassed(); }, [] {}, true);
}

void ForParentsButton::OnGatePassed() {
    const bool onStartScreen =
        _mainMenuStateSwitcher && _mainMenuStateSwitcher->CurrentState() == MainMenuState::FocusedOnStartScreen;
    // Written before the scene changes, because the switcher of the next menu reads and deletes it
    // in OnCreate: 1 reopens the start screen, 2 the island.
    Prefs::Get().SetInt("LoadForParents", onStartScreen ? 1 : 2);
    Start(CoreUtils::SceneTransition::_instance().LoadSceneAsyncWithTransition("ForParents", 1));
}

void DowloadingImageAnimation::OnStart() {
    // An object that is inactive at the start gets no tween.
    if (!object().active()) return;
    tween::MoveLocalY(object(), object().localPosition().y + kBobHeight, kBobSeconds)
        .Looped(Tween::kForever, LoopMode::BackAndForth);
}

void DowloadingImageAnimation::OnDestroy() {
    // The tween has no end of its own, so it has to be stopped with the object it moves.
    tween::Kill(object());
}

}  // namespace Quillo
