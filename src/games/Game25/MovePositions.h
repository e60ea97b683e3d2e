// Puts its object where the scene wants it for the shape of the screen: tablet, in between, phone or long phone.
#pragma once

#include "engine/scene/Component.h"

namespace Quillo {

class MovePositions : public engine::Component {
public:
    static void Describe(engine::Fields<MovePositions>& fields);

    void SetupPositions();

    // World positions.
    engine::Vec3 _tablet{0};
    engine::Vec3 _lessPhoneMoreTablet{0};
    engine::Vec3 _phone{0};
    engine::Vec3 _longPhone{0};

private:
    void OnCreate() override { SetupPositions(); }
};

}  // namespace Quillo
