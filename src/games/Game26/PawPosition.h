// Puts the shop's paw where it waits on this screen as soon as it is made.
#pragma once

#include "engine/scene/Component.h"
#include "games/Game26/ShopScreen.h"

namespace Quillo {

class PawPosition : public engine::Component {
public:
    static void Describe(engine::Fields<PawPosition>& fields);

    void SetPosition();

private:
    void OnCreate() override { SetPosition(); }

    engine::Vec3 _lessTablet{0}, _tabletPosition{0}, _notPhone{0}, _phonePos{0};
};

}  // namespace Quillo
