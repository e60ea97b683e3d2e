/*
 * Joins the on-screen button and the back key to one handler, which checks the parental gate and
 * then passes on to OpenGallery. That starts a routine that sounds the click, waits, and hands the
 * load to the scene transition. The flag isOpeningGallery is set by the first request and cleared
 * only in OnStart, so further presses start no second load.
 */
#include "shell/EndGame/GameUIController.h"

#include "core/BackButton/EscapeButtonClickHandler.h"
#include "core/SceneTransition/SceneTransition.h"
#include "engine/audio/Sounds.h"
#include "parents/ParentalGateMath/ParentalGateMath.h"
#include "shell/EndGame/PreviousScene.h"

using Orvel::core_utils::BackButton::EscapeButtonClickHandler;

ENGINE_COMPONENT(GameUIController, "GameUIController");

void GameUIController::Describe(engine::Fields<GameUIController>& fields) {
    fields.Add("_clickSound", &GameUIController::_clickSound);
    fields.Add("returnButton", &GameUIController::returnButton);
    fields.Action("OnBackButtonClicked", &GameUIController::OnBackButtonClicked);
    fields.Action("OpenGallery", &GameUIController::OpenGallery);
}

void GameUIController::OnStart() {
    isOpeningGallery = false;
    if (returnButton) returnButton->Clicked.Subscribe(this, [this] { OnBackButtonClicked(); });
    EscapeButtonClickHandler::Subscribe(this, &GameUIController::OnBackButtonClicked);
}

void GameUIController::OnDestroy() {
    // The back key's subscription is made through a static call and must be ended with the same
    // pair, or the key could still call a destroyed component.
    EscapeButtonClickHandler::Unsubscribe(this, &GameUIController::OnBackButtonClicked);
}

void GameUIController::OnBackButtonClicked() {
    if (ParentalGateMathUtils::ParentalGateMath::IsShown()) {
        PlaySound(_clickSound);
        return;
    }
    OpenGallery();
}

void GameUIController::OpenGallery() {
    if (isOpeningGallery) return;
    // Set before the routine starts, because another press can arrive during its 0.3 second pause.
    isOpeningGallery = true;
    Launch(BackToMenu());
}

engine::Routine GameUIController::BackToMenu() {
    PlaySound(_clickSound);
    co_await engine::Seconds(kPauseBeforeLeaving);
    auto& transition = CoreUtils::SceneTransition::_instance();
    Launch(transition.LoadSceneAsyncWithTransition(Quillo::SceneToReturnTo(transition), 1,
                                                   CoreUtils::SceneTransition::kBlack));
}

void GameUIController::PlaySound(const std::shared_ptr<engine::Clip>& audioClip) {
    if (audioClip) engine::Sounds::Get().PlayUiSound(audioClip);
}
