// The common base of the pieces a child touches in a game assembled in its scene: pictures to drag or to tap.
#pragma once

#include "engine/scene/Object.h"

namespace Quillo {

class GameElement : public engine::Component {};

}  // namespace Quillo
