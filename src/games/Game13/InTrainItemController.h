// Keeps a thing riding in a vehicle out of reach while the vehicle moves, and hands it back when it stops.
#pragma once

#include "gameplay/GameSystems/DragSystem/DraggableElement.h"

namespace Quillo {

/// The thing's own unlock after a wrong drop is `incorrectUnlockProcess`, which the ride's lock overrules: give the
/// thing no unlock steps of its own, or they would free it in mid-ride.
class InTrainItemController : public engine::Component {
public:
    static void Describe(engine::Fields<InTrainItemController>& fields);

    /// Switches the thing off, whatever the ride does.
    void SetAsDisabled();

    engine::Ref<DragAndDropSystem::DraggableElement> item;
    std::vector<engine::Ref<ProcessBase>> lockProcesses;    // their start locks the thing
    std::vector<engine::Ref<ProcessBase>> unlockProcesses;  // their completion frees it, unless it was given
    engine::Ref<ProcessBase> incorrectUnlockProcess;        // its completion frees it, unless the ride holds it
    bool locked = false;

private:
    void OnCreate() override;
    void Lock();
    void Unlock();
};

}  // namespace Quillo
