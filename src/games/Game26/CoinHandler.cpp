/*
 * Turns a press and release on a coin into a payment attempt. Going down only changes the look;
 * letting go restores it and compares coinAmount with the active product's cost. The controller's
 * iteration flag blocks new presses and payments while the shop is changing products.
 */
#include "games/Game26/CoinHandler.h"

#include "engine/audio/Sounds.h"
#include "engine/time/Tweens.h"
#include "gameplay/Hint/HintManager.h"
#include "games/Game26/Game26Controller.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr float kPressedScale = 1.05f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

ENGINE_COMPONENT(CoinHandler, "CoinHandler");

void CoinHandler::Describe(Fields<CoinHandler>& fields) {
    fields.Add("notPressed", &CoinHandler::notPressed).Required();
    fields.Add("pressed", &CoinHandler::pressed).Required();
    fields.Add("cointSprite", &CoinHandler::cointSprite).Required();
    fields.Add("gameController", &CoinHandler::gameController).Required();
    fields.Add("coinAmount", &CoinHandler::coinAmount);
    fields.Add("hintManager", &CoinHandler::hintManager).Required();
    fields.Add("touchSound", &CoinHandler::touchSound).Required();
    fields.Add("wrongSound", &CoinHandler::wrongSound).Required();
}

void CoinHandler::OnColliderDown() {
    if (gameController->GetIterationChangeBool()) return;
    pressedDown = true;
    // A scale tween still running from the last release would pull against the new one.
    tween::Kill(object());
    cointSprite->picture = pressed;
    tween::Scale(object(), {kPressedScale, kPressedScale, 1}, kPressSeconds);
}

void CoinHandler::OnColliderUp() {
    // A coin that went down comes up again even when the shop is busy, so that none is left pressed.
    if (pressedDown) {
        pressedDown = false;
        tween::Kill(object());
        cointSprite->picture = notPressed;
        // The coin returns to a scale of 1, not to a remembered size, so its object must rest at
        // 1.
        tween::Scale(object(), {1, 1, 1}, kPressSeconds);
    }
    if (gameController->GetIterationChangeBool()) return;

    const PurchasableProduct* product = gameController->GetActiveProduct();
    // With no active product the coin counts as wrong, whatever its amount.
    if (product && coinAmount == product->GetCost()) {
        Sounds::Get().PlaySound(touchSound);
        Log("Correct");
        hintManager->StopHint();
        // The routine is started on the controller, so it belongs to that component and not to
        // this coin.
        gameController->Start(gameController->TakeAwayItem());
    } else {
        Sounds::Get().PlaySound(wrongSound);
        hintManager->ResetHint();
        Log("Not Correct");
        gameController->CoinWasWrong();
    }
}

}  // namespace Quillo
