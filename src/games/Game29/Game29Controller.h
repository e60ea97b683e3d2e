// Runs the tree-climbing game: the next orange up the tree pulses, and each one tapped takes the climber a branch
// higher, until the top.
#pragma once

#include "games/Game29/CharacterJump.h"
#include "games/Game29/Orange.h"

namespace Quillo {

class ProcessBase;

class Game29Controller : public engine::Component {
public:
    static void Describe(engine::Fields<Game29Controller>& fields);

    /// Makes the next orange the one to tap, or ends the game when none is left.
    void ActivateCollider();
    /// Takes the next orange off the list; null when none is left.
    Orange* GetOrange();
    bool IsGameEnded() const { return isGameEnded; }
    engine::Routine FinishGame();

private:
    void OnStart() override { ActivateCollider(); }

    std::vector<engine::Ref<Orange>> orangesList;  // in climbing order; the first is the next one
    engine::Ref<HintManager> hintManager;
    bool isGameEnded = false;
    engine::Ref<CharacterJump> characterJump;
    engine::Ref<ProcessBase> packsEndProcesses;
};

}  // namespace Quillo
