// An animal of the tree game: it wriggles while carried, plays its landing sound as it lands on its place, climbs
// there at an even pace, and once it is home it does a little turn when tapped.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/skeleton/Skeleton.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"

namespace Quillo {

class Game2Item : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Fields<Game2Item>& fields);

    engine::Ref<engine::Skeleton> skeleton;
    std::string dragStartAnim;
    std::string dragEndCorrectAnim;
    std::string idleAnim;
    std::string tapAnim;
    engine::Ref<ProcessBase> correctDropSoundDelayProcess;
    engine::Ref<ProcessBase> correctDropSoundProcess;
    engine::Ref<ProcessBase> handledSoundProcess;
    engine::Ref<ProcessBase> tapSoundPocess;
    engine::Ref<ProcessBase> moveProcess;
    bool isHandled = false;
    bool isTapped = false;

private:
    void Check() const override;
    void OnCreate() override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnDragEnded(bool correct);
    void OnHandled();

    engine::Ref<DragAndDropSystem::DraggableElement> draggable;
};

}  // namespace Quillo
