// The short stop between a game and the menu: frees what the game left loaded, then opens the menu on the island.
#pragma once

#include "engine/scene/Component.h"

namespace Quillo {

class ClearSceneController : public engine::Component {
private:
    void OnCreate() override;
    engine::Routine Clear();
};

}  // namespace Quillo
