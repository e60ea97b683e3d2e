/*
 * Places the product by the screen's aspect ratio at creation and fades its shadow on request.
 * Game26Controller shows the shadow when the product reaches the counter and hides it as the paw
 * carries the product off.
 */
#include "games/Game26/PurchasableProduct.h"

#include "engine/time/Tweens.h"

using namespace engine;

namespace Quillo {

ENGINE_COMPONENT(PurchasableProduct, "PurchasableProduct");

void PurchasableProduct::Describe(Fields<PurchasableProduct>& fields) {
    fields.Add("productCost", &PurchasableProduct::productCost);
    fields.Add("_lessTablet", &PurchasableProduct::_lessTablet);
    fields.Add("_tabletPosition", &PurchasableProduct::_tabletPosition);
    fields.Add("_notPhone", &PurchasableProduct::_notPhone);
    fields.Add("_phonePos", &PurchasableProduct::_phonePos);
    fields.Add("shadow", &PurchasableProduct::shadow).Required();
    fields.Add("_isCake", &PurchasableProduct::_isCake);
}

void PurchasableProduct::SetPosition() {
    object().SetPosition(PlaceForScreen({_lessTablet, _tabletPosition, _notPhone, _phonePos}));
}

// Only the opacity is tweened, and the call returns at once while the fade runs on.
void PurchasableProduct::ShowShadow(float duration) {
    tween::Fade(*shadow, 1, duration);
}

void PurchasableProduct::HideShadow(float duration) {
    tween::Fade(*shadow, 0, duration);
}

}  // namespace Quillo
