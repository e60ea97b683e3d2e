// The steps of one picture of the odd-one-out game: what it does when it stays, is picked, comes in as a candidate,
// leaves again or disappears with its pack.
#pragma once

#include "gameplay/ProcessSystem/ProcessBase.h"
#include "gameplay/ProcessSystem/TweenProcesses.h"

namespace Quillo {

class Game15Item : public engine::Component {
public:
    static void Describe(engine::Fields<Game15Item>& fields);

    const engine::Ref<ProcessBase>& HandleProcess() const { return handleProcess; }
    const engine::Ref<ProcessBase>& ChooseAsVariantProcess() const { return chooseAsVariantProcess; }
    const engine::Ref<MoveProcess>& TeleportProcess() const { return teleportProcess; }
    const engine::Ref<MoveProcess>& OriginProcess() const { return originProcess; }
    const engine::Ref<ProcessBase>& DisappearProcess() const { return disappearProcess; }
    const engine::Ref<MoveProcess>& MoveAwayProcess() const { return moveAwayProcess; }
    const engine::Ref<ProcessBase>& CorrectProcess() const { return correctProcess; }

    engine::Ref<ProcessBase> handleProcess;           // stays in its pack and was not picked
    engine::Ref<ProcessBase> chooseAsVariantProcess;  // is the picked one
    engine::Ref<MoveProcess> teleportProcess;         // comes in as a candidate
    engine::Ref<MoveProcess> originProcess;           // for the scene's own chains; its target follows the candidate's
    engine::Ref<ProcessBase> disappearProcess;        // its pack is done
    engine::Ref<MoveProcess> moveAwayProcess;         // a stranger leaves
    engine::Ref<ProcessBase> correctProcess;          // part of the picked picture's right drop
};

}  // namespace Quillo
