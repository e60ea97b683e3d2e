/*
 * Runs one routine from creation on: release unused assets, pause, set the state the menu opens
 * in, start the transition, wait out its length and stop the component's routines.
 */
#include "shell/EndGame/ClearSceneController.h"

#include "core/SceneTransition/SceneTransition.h"
#include "engine/base/Assets.h"
#include "shell/EndGame/LevelManager.h"
#include "shell/MainMenu/MainMenuStateSwitcher.h"

namespace Quillo {

ENGINE_COMPONENT(ClearSceneController, "ClearSceneController");

void ClearSceneController::OnCreate() {
    Start(Clear());
}

engine::Routine ClearSceneController::Clear() {
    constexpr float kPause = 0.1f, kTransitionSeconds = 1;
    engine::Assets::Get().ReleaseUnused();
    engine::Log("FreeUpResources");
    co_await engine::Seconds(kPause);
    // Set before the load begins, so that the menu scene finds it on coming up.
    MainMenu::UI::MainMenuStateSwitcher::InitialState() = MainMenu::UI::MainMenuState::FocusingOnIsland;
    // Not awaited: this routine goes on at once and counts the transition's second itself.
    Start(CoreUtils::SceneTransition::_instance().LoadSceneAsyncWithTransition(
        SceneNames::kMainMenu, kTransitionSeconds, CoreUtils::SceneTransition::kBlack));
    co_await engine::Seconds(kTransitionSeconds);
    StopRoutines();
}

}  // namespace Quillo
