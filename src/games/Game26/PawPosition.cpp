/*
 * Picks one of four stored places by the screen's aspect ratio and moves its own object there;
 * this happens once at creation, and again only if SetPosition is called.
 */
#include "games/Game26/PawPosition.h"

#include "engine/time/Tweens.h"

using namespace engine;

namespace Quillo {

ENGINE_COMPONENT(PawPosition, "PawPosition");

void PawPosition::Describe(Fields<PawPosition>& fields) {
    fields.Add("_lessTablet", &PawPosition::_lessTablet);
    fields.Add("_tabletPosition", &PawPosition::_tabletPosition);
    fields.Add("_notPhone", &PawPosition::_notPhone);
    fields.Add("_phonePos", &PawPosition::_phonePos);
}

void PawPosition::SetPosition() {
    object().SetPosition(PlaceForScreen({_lessTablet, _tabletPosition, _notPhone, _phonePos}));
}

}  // namespace Quillo
