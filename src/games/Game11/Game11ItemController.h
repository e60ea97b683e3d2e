// An item for the car: its kind, and the judgement of the target once it has been dropped and played out.
#pragma once

#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/GameSystems/TapSystem/TapSystemTargetDropArea.h"

namespace Quillo {

class Game11ItemController : public engine::Component, public ISpecificItem {
public:
    static void Describe(engine::Fields<Game11ItemController>& fields);

    int ID() const override { return id; }

    int id = 0;
    engine::Ref<DragAndDropSystem::DraggableElement> element;
    engine::Ref<TapSystemTargetDropArea> gameSystem;

private:
    void OnCreate() override;
};

}  // namespace Quillo
