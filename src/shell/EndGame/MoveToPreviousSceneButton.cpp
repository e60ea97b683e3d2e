/*
 * Leads the back key and the action named in Describe to BackToPreviousScene, which starts the
 * leaving routine at most once, as isLeaving is never cleared. The routine sounds the click,
 * waits, asks SceneToReturnTo for the target and chooses the kind of load by it.
 */
#include "shell/EndGame/MoveToPreviousSceneButton.h"

#include "core/BackButton/EscapeButtonClickHandler.h"
#include "core/SceneTransition/SceneTransition.h"
#include "parents/ParentalGateMath/ParentalGateMath.h"
#include "shell/EndGame/LevelManager.h"
#include "shell/EndGame/PreviousScene.h"

namespace Quillo {

using Orvel::core_utils::BackButton::EscapeButtonClickHandler;

ENGINE_COMPONENT(MoveToPreviousSceneButton, "MoveToPreviousSceneButton");

void MoveToPreviousSceneButton::Describe(engine::Fields<MoveToPreviousSceneButton>& fields) {
    fields.Add("backButton", &MoveToPreviousSceneButton::backButton);
    fields.Add("clickSound", &MoveToPreviousSceneButton::clickSound);
    fields.Action("BackToPreviousScene", &MoveToPreviousSceneButton::BackToPreviousScene);
}

void MoveToPreviousSceneButton::OnStart() {
    if (backButton) backButton->SetInteractable(true);
    EscapeButtonClickHandler::Subscribe(this, &MoveToPreviousSceneButton::BackToPreviousScene);
}

void MoveToPreviousSceneButton::OnDestroy() {
    EscapeButtonClickHandler::Unsubscribe(this, &MoveToPreviousSceneButton::BackToPreviousScene);
}

void MoveToPreviousSceneButton::BackToPreviousScene() {
    // The gate may be absent or inactive; leaving is blocked only by an active one with its pop-up
    // shown. That return comes before isLeaving is set, so a press after the gate closes still
    // works.
    if (auto* gate = ParentalGateMathUtils::ParentalGateMath::instance().get(); gate && gate->object().active()) {
        if (gate->isPopupShown) return;
        engine::Log(fmt::format("{}lol", gate->isPopupShown ? "True" : "False"));
    }
    if (isLeaving) return;
    isLeaving = true;
    Launch(BackToMenu());
}

engine::Routine MoveToPreviousSceneButton::BackToMenu() {
    if (clickSound) clickSound->Play();
    co_await engine::Seconds(kPauseBeforeLeaving);
    auto& transition = CoreUtils::SceneTransition::_instance();
    const std::string scene = SceneToReturnTo(transition);
    // The clearing scene is loaded without the black transition, since it starts one of its own
    // into the menu.
    if (scene == SceneNames::kClearScene) {
        Launch(transition.LoadSceneAsync(scene, 1));
    } else {
        Launch(transition.LoadSceneAsyncWithTransition(scene, 1, CoreUtils::SceneTransition::kBlack));
    }
}

}  // namespace Quillo
