// The empty slot at the head of the picture game's column: it closes as the game opens, so the shapes rise into
// their places.
#pragma once

#include "engine/ui/Layout.h"

namespace Quillo {

class Game12StartItemsApprear : public engine::Component {
public:
    static void Describe(engine::Fields<Game12StartItemsApprear>&) {}

    static constexpr float kCloseSeconds = 1.f;

private:
    void Check() const override;
    void OnStart() override;
};

}  // namespace Quillo
