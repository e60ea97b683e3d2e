// A thing for sale: its price, where it waits on this screen before the paw takes it, and its shadow on the counter.
#pragma once

#include "engine/render/Sprite.h"
#include "games/Game26/ShopScreen.h"

namespace Quillo {

class PurchasableProduct : public engine::Component {
public:
    static void Describe(engine::Fields<PurchasableProduct>& fields);

    bool IsCake() const { return _isCake; }
    int GetCost() const { return productCost; }
    void SetPosition();
    void ShowShadow(float duration);
    void HideShadow(float duration);

private:
    void OnCreate() override { SetPosition(); }

    int productCost = 1;
    engine::Vec3 _lessTablet{0}, _tabletPosition{0}, _notPhone{0}, _phonePos{0};
    engine::Ref<engine::Sprite> shadow;
    bool _isCake = false;
};

}  // namespace Quillo
