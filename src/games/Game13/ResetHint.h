// The delivery game's scripts start the idle hint's count again whenever the play moves on.
#pragma once

#include "gameplay/GameSystems/DragSystem/HintController.h"

namespace Quillo {

/// The scene must hold the hint; without it this throws, which the engine logs as the scene's fault.
inline void ResetHintTimer() {
    HintController* hint = HintController::Instance();
    if (!hint) throw std::runtime_error("the scene has no Quillo.HintController");
    hint->ResetTimer();
}

}  // namespace Quillo
