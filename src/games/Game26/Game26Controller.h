// Runs the shop: in each of ten rounds a paw brings a product to the counter, the till shows its price, the coin shelf
// slides in, and the coin of that value pays for it; the paw then carries the product away.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Tweens.h"
#include "games/Game26/CoinHandler.h"
#include "games/Game26/CustomShelf.h"
#include "games/Game26/PurchasableProduct.h"

class HintManager;

namespace Quillo {

class ProcessBase;

class Game26Controller : public engine::Component {
public:
    static void Describe(engine::Fields<Game26Controller>& fields);

    void IncrementIteration();
    void SetOneProductAsActive();
    void ActivateCoinCostFade(int cost);
    void ActivateCoinCostScale(int cost);
    void DiactivateProductCoinCost();
    void ActivateCheck();
    void DiActivateCheck();
    void SetActiveProductParent(engine::Object* parent);
    void TurnOffActiveProduct();
    /// The first coin of that value, or null.
    engine::Object* CorrectButtonOnShelf(int coins);
    void CreateCoinsAndMove(int coins, engine::Vec3 originalPos);
    PurchasableProduct* GetActiveProduct() const { return activeProduct.get(); }
    bool GetIterationChangeBool() const { return iterationChanging; }
    void SetPositions();
    /// The shopkeeper shakes its head at a coin of the wrong value.
    void CoinWasWrong();

    engine::Routine InitialDelay();
    engine::Routine PlaceItem();
    engine::Routine TakeAwayItem();
    engine::Routine FinishGame();

    int Iteration() const { return iteration; }
    bool IsGameEnded() const { return gameEnded; }

private:
    void Check() const override;
    void OnCreate() override;
    engine::Object& Hand() const;
    static void PlaySound(const std::shared_ptr<engine::Clip>& clip, float volume = 1);
    void React(const std::string& animation);

    std::vector<engine::Ref<engine::Sprite>> coinsOnMachine;   // the price of n at n - 1
    std::vector<engine::Ref<PurchasableProduct>> allProducts;  // not sold yet
    engine::Ref<engine::Object> parentProductHolder;
    engine::Ref<engine::Object> paw;  // its first child is the hand
    engine::Vec3 _lessTablet{0}, _tabletPosition{0}, _notPhone{0}, _phonePos{0};
    engine::Vec3 onScreenDestination{0};
    engine::Vec3 offScreenDestination{0};
    engine::Vec3 handOffProductScale{1};
    float itemPlacementDuration = 1;
    float handOffProductDuration = 0.3f;
    engine::Ref<CustomShelf> customShelf;
    engine::Ref<PurchasableProduct> activeProduct;
    int iteration = 0;
    bool iterationChanging = false;
    bool handMovingDown = false;
    engine::Ref<engine::Sprite> activeProductCostSprite;
    std::shared_ptr<engine::Clip> cashMachineSound;
    std::shared_ptr<engine::Clip> pawMovement;
    engine::Ref<HintManager> hintManager;
    std::vector<engine::Ref<CoinHandler>> coinButtons;
    engine::Ref<ProcessBase> packsEndProcesses;
    engine::Ref<engine::Object> startPos;
    std::shared_ptr<engine::Clip> _cakeTakingSound;
    engine::Ref<engine::Object> coin;  // the template of a flying coin
    engine::PathKind pathType = engine::PathKind::Curved;
    std::vector<engine::Vec3> pathValues;
    engine::Ref<engine::Sprite> _checkMark;
    engine::Ref<engine::Skeleton> shopkeeper;  // cheers when paid, shakes its head at a wrong coin
    bool gameEnded = false;
};

}  // namespace Quillo
