/*
 * OnCreate starts a chain of routines: InitialDelay fixes the paw's two destinations, then
 * IncrementIteration draws a product and starts PlaceItem, which leaves the goods on the counter
 * and sets handMovingDown. The chain then rests until TakeAwayItem, which this class does not
 * start itself, handles the payment, carries the product off and calls IncrementIteration again.
 * The routines pace themselves with timed waits while tween callbacks do the work at each arrival,
 * so tween lengths and waits have to be changed together. After the tenth round FinishGame starts
 * the closing process.
 */
#include "games/Game26/Game26Controller.h"

#include <set>

#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr int kRounds = 10;
constexpr float kStartWait = 0.1f;
constexpr float kFadeSeconds = 0.25f;
// Slack after the paw's move and the hand's scaling, so that the callbacks of both have run before
// the routine goes on.
constexpr float kSettleSeconds = 0.2f;
constexpr float kPawVolume = 0.5f;
constexpr float kTillVolume = 0.5f;
constexpr float kCoinFlight = 0.5f;
constexpr float kCoinFlightStep = 0.1f;  // each coin lands this much after the one before
constexpr float kCoinVanish = 0.1f;
constexpr float kPawDrop = 10;  // below the counter, out of sight

}  // namespace

ENGINE_COMPONENT(Game26Controller, "Game26Controller");

void Game26Controller::Describe(Fields<Game26Controller>& fields) {
    fields.Add("coinsOnMachine", &Game26Controller::coinsOnMachine);
    fields.Add("allProducts", &Game26Controller::allProducts);
    fields.Add("parentProductHolder", &Game26Controller::parentProductHolder).Required();
    fields.Add("paw", &Game26Controller::paw).Required();
    fields.Add("_lessTablet", &Game26Controller::_lessTablet);
    fields.Add("_tabletPosition", &Game26Controller::_tabletPosition);
    fields.Add("_notPhone", &Game26Controller::_notPhone);
    fields.Add("_phonePos", &Game26Controller::_phonePos);
    fields.Add("handOffProductScale", &Game26Controller::handOffProductScale);
    fields.Add("itemPlacementDuration", &Game26Controller::itemPlacementDuration);
    fields.Add("handOffProductDuration", &Game26Controller::handOffProductDuration);
    fields.Add("customShelf", &Game26Controller::customShelf).Required();
    fields.Add("cashMachineSound", &Game26Controller::cashMachineSound).Required();
    fields.Add("pawMovement", &Game26Controller::pawMovement).Required();
    fields.Add("hintManager", &Game26Controller::hintManager).Required();
    fields.Add("coinButtons", &Game26Controller::coinButtons);
    fields.Add("packsEndProcesses", &Game26Controller::packsEndProcesses).Required();
    fields.Add("startPos", &Game26Controller::startPos).Required();
    fields.Add("_cakeTakingSound", &Game26Controller::_cakeTakingSound).Required();
    fields.Add("coin", &Game26Controller::coin).Required();
    fields.Add("pathType", &Game26Controller::pathType);
    fields.Add("pathValues", &Game26Controller::pathValues);
    fields.Add("_checkMark", &Game26Controller::_checkMark).Required();
    fields.Add("shopkeeper", &Game26Controller::shopkeeper);
}

void Game26Controller::Check() const {
    // Each round removes its product from the list, so ten rounds use up ten; spare products
    // simply stay unsold.
    if (allProducts.size() < kRounds) {
        throw std::invalid_argument(
            fmt::format("needs at least {} products, one for each round, not {}", kRounds, allProducts.size()));
    }
    if (paw->children().empty()) throw std::invalid_argument("the paw needs its hand as its first child");
    if (pathValues.empty()) throw std::invalid_argument("the flying coins need a path");
    // CorrectButtonOnShelf finds a coin by its exact value, so a cost that only several coins
    // together could make is refused.
    std::set<int> values;
    for (const auto& each : coinButtons) values.insert(each->GetCountAmount());
    for (const auto& product : allProducts) {
        const int cost = product->GetCost();
        // The picture for cost n sits at index n - 1: with five pictures the costs 1 to 5 pass,
        // while 0 and 6 are refused.
        if (cost < 1 || cost > static_cast<int>(coinsOnMachine.size())) {
            throw std::invalid_argument(
                fmt::format("{} costs {}, which the till has no price picture for", product->object().name, cost));
        }
        if (!values.contains(cost)) {
            throw std::invalid_argument(
                fmt::format("{} costs {}, but no coin on the shelf is worth that", product->object().name, cost));
        }
    }
}

void Game26Controller::OnCreate() {
    Input::Get().multiTouch = false;
    Start(InitialDelay());
}

Object& Game26Controller::Hand() const {
    return *paw->children().front();
}

void Game26Controller::PlaySound(const std::shared_ptr<Clip>& clip, float volume) {
    Sounds::Get().PlaySound(clip, {.volume = volume});
}

Routine Game26Controller::InitialDelay() {
    co_await Seconds(kStartWait);
    // PlaceItem moves the paw to these destinations, so they must be set before the first round
    // begins.
    SetPositions();
    co_await Seconds(kStartWait);
    IncrementIteration();
}

void Game26Controller::SetPositions() {
    onScreenDestination = PlaceForScreen({_lessTablet, _tabletPosition, _notPhone, _phonePos});
    // With an on-screen place of (2, -1) the paw hides at (2, -11); z is 0 whatever the stored
    // place says.
    offScreenDestination = {onScreenDestination.x, onScreenDestination.y - kPawDrop, 0};
}

void Game26Controller::IncrementIteration() {
    // The counter holds the rounds begun so far: 0 before the first and 10 during the last, so the
    // eleventh call ends the game.
    if (iteration > kRounds - 1) {
        Start(FinishGame());
        Log("Game Ended");
        return;
    }
    ++iteration;
    SetOneProductAsActive();
    Start(PlaceItem());
}

void Game26Controller::SetOneProductAsActive() {
    if (allProducts.empty()) return;
    const auto drawn = allProducts.begin() + Random::Get().Int(0, static_cast<int>(allProducts.size()));
    activeProduct = *drawn;
    activeProduct->object().SetActive(true);
    // Erasing keeps a product from being drawn twice. It has to follow the uses of the iterator,
    // which it invalidates.
    allProducts.erase(drawn);
    ActivateCoinCostFade(activeProduct->GetCost());
}

void Game26Controller::ActivateCoinCostFade(int cost) {
    Sprite& price = *coinsOnMachine.at(cost - 1);
    price.object().SetActive(true);
    tween::Fade(price, 1, kFadeSeconds);
    // Remembered so that DiactivateProductCoinCost can fade out this very picture without being
    // told the cost.
    activeProductCostSprite = price;
}

void Game26Controller::ActivateCoinCostScale(int cost) {
    Sprite& price = *coinsOnMachine.at(cost - 1);
    price.object().SetActive(true);
    tween::Scale(price.object(), 1, kFadeSeconds);
    activeProductCostSprite = price;
}

void Game26Controller::DiactivateProductCoinCost() {
    if (activeProductCostSprite) {
        Sprite& price = *activeProductCostSprite;
        // The picture is switched off in the callback, since doing it at once would hide the fade.
        tween::Fade(price, 0, kFadeSeconds).Then(&price, [&price] { price.object().SetActive(false); });
    }
    ActivateCheck();
}

void Game26Controller::ActivateCheck() {
    _checkMark->object().SetActive(true);
    tween::Fade(*_checkMark, 1, kFadeSeconds);
}

void Game26Controller::DiActivateCheck() {
    Sprite& check = *_checkMark;
    tween::Fade(check, 0, kFadeSeconds).Then(&check, [&check] { check.object().SetActive(false); });
}

void Game26Controller::SetActiveProductParent(Object* parent) {
    activeProduct->object().SetParent(parent, true);
}

void Game26Controller::TurnOffActiveProduct() {
    activeProduct->object().SetActive(false);
}

Object* Game26Controller::CorrectButtonOnShelf(int coins) {
    for (const auto& each : coinButtons) {
        if (each->GetCountAmount() == coins) {
            Log("Coin: " + each->object().name);
            return &each->object();
        }
    }
    return nullptr;
}

void Game26Controller::CreateCoinsAndMove(int coins, Vec3 originalPos) {
    for (int i = 0; i < coins; ++i) {
        Object& flying = coin->Copy();
        flying.SetActive(true);
        flying.SetPosition(originalPos);
        flying.angle = 0;
        // All coins leave together and differ only in flight time: for a cost of 3 they take 0.5,
        // 0.6 and 0.7 seconds, so they land one by one.
        tween::Path(flying, pathValues, pathType, kCoinFlight + kCoinFlightStep * static_cast<float>(i))
            .Eased(Ease::InSine)
            .Then(&flying, [&flying] {
                // Each copy shrinks away at the end of its path and is then destroyed, so coins do
                // not pile up over the rounds.
                tween::Scale(flying, 0, kCoinVanish).Then(&flying, [&flying] {
                    flying.SetActive(false);
                    flying.Destroy();
                });
            });
    }
}

Routine Game26Controller::PlaceItem() {
    // Leftover tweens on the paw or its hand would pull against the moves started below.
    tween::Kill(*paw);
    tween::Kill(Hand());
    SetActiveProductParent(paw.get());
    PlaySound(pawMovement, kPawVolume);
    // On arrival the shelf is called in, the hand scales to its hand-off size, and the product
    // passes from the paw to the counter's holder, so that it stays behind when the paw sinks.
    tween::Move(*paw, onScreenDestination, itemPlacementDuration).Then(this, [this] {
        customShelf->AllignShelfToRight();
        tween::Scale(Hand(), handOffProductScale, handOffProductDuration).Then(this, [this] {
            iterationChanging = false;
        });
        SetActiveProductParent(parentProductHolder.get());
        activeProduct->ShowShadow(kFadeSeconds);
    });

    // Covers the move and the hand-off in turn: with the default durations 1 + 0.3 + 0.2 = 1.5
    // seconds.
    co_await Seconds(itemPlacementDuration + handOffProductDuration + kSettleSeconds);

    // From here on TakeAwayItem accepts a payment; the product is on the counter by now.
    handMovingDown = true;
    Object* rightCoin = CorrectButtonOnShelf(activeProduct->GetCost());
    if (rightCoin) {
        hintManager->ChooseToShowTapHint(rightCoin);
    } else {
        hintManager->StopHint();
    }
    // Not awaited: the customer may pay while the paw is still on its way down.
    tween::Move(*paw, offScreenDestination, itemPlacementDuration);
}

Routine Game26Controller::TakeAwayItem() {
    // Lets one payment through per round. The flag is cleared below before the first wait, so a
    // second call in the same round ends here.
    if (!handMovingDown) co_return;
    if (activeProduct->IsCake()) {
        Log("Cake Taking Sound");
        PlaySound(_cakeTakingSound);
    }
    DiactivateProductCoinCost();
    CreateCoinsAndMove(activeProduct->GetCost(), startPos->position());
    PlaySound(cashMachineSound, kTillVolume);
    React("joy");

    handMovingDown = false;
    // A quick payment can catch the paw still sinking; that move has to stop before the paw is
    // sent up again.
    tween::Kill(*paw);
    tween::Kill(Hand());
    iterationChanging = true;
    // The product joins the paw only once the paw has reached it; joined earlier, it would be
    // dragged along on the way up.
    tween::Move(*paw, onScreenDestination, itemPlacementDuration).Then(this, [this] {
        PlaySound(pawMovement, kPawVolume);
        customShelf->MoveShelfOutOfScreen();
        SetActiveProductParent(paw.get());
        tween::Scale(Hand(), 1, handOffProductDuration);
    });

    co_await Seconds(itemPlacementDuration + handOffProductDuration + kSettleSeconds);

    DiActivateCheck();
    activeProduct->HideShadow(kFadeSeconds);
    // The product is now a child of the paw and sinks with it, and is switched off at the bottom.
    tween::Move(*paw, offScreenDestination, itemPlacementDuration).Then(this, [this] { TurnOffActiveProduct(); });

    co_await Seconds(itemPlacementDuration);
    // Closes the loop: this either draws the next product or, after the tenth, starts FinishGame.
    IncrementIteration();
}

void Game26Controller::CoinWasWrong() {
    React("no");
}

void Game26Controller::React(const std::string& animation) {
    // Only the look of a shopkeeper that has such an animation.
    if (shopkeeper && shopkeeper->data().FindAnimation(animation)) shopkeeper->PlayOnce(animation);
}

Routine Game26Controller::FinishGame() {
    // The end is spread over frames: gameEnded turns true one frame after the start, and the
    // closing process begins a frame later.
    co_await NextFrame();
    Log("GAME FINISHED");
    gameEnded = true;
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

}  // namespace Quillo
