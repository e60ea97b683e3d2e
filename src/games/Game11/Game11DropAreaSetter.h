// Makes the car take exactly the undelivered items of the kind being asked for.
#pragma once

#include "gameplay/GameSystems/DragSystem/DropArea.h"
#include "gameplay/GameSystems/TapSystem/TapSystemTargetDropArea.h"

namespace Quillo {

class Game11DropAreaSetter : public engine::Component {
public:
    static void Describe(engine::Fields<Game11DropAreaSetter>& fields);

    engine::Ref<DragAndDropSystem::DropArea> dropArea;  // the car
    engine::Ref<TapSystemTargetDropArea> gameSystem;
    DragAndDropSystem::ElementList items;  // not yet delivered

private:
    void Check() const override;
    void OnCreate() override;
    void SetAccepted();
};

}  // namespace Quillo
