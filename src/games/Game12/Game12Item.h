// A shape's slot in the column of the picture game. It takes a random place in the column; while its shape is
// carried the shape's outline in the picture pulses and blinks, and once the shape is on its outline the slot closes
// and goes, so the shapes below move up.
#pragma once

#include "engine/ui/Layout.h"
#include "gameplay/GameSystems/DragSystem/DraggableElement.h"
#include "gameplay/ProcessSystem/TweenProcesses.h"

namespace Quillo {

class Game12Item : public engine::Component {
public:
    static void Describe(engine::Fields<Game12Item>& fields);

    int randomSibilingIndexRange = 12;
    engine::Ref<ScaleProcess> linkedShapeScaleProcess1;
    engine::Ref<ScaleProcess> linkedShapeScaleProcess2;
    engine::Ref<ScaleProcess> setShapeDefaultScaleProcess;
    engine::Ref<FadeProcess> fadeProcess1;
    engine::Ref<FadeProcess> fadeProcess2;
    engine::Ref<FadeProcess> setDefaultAlphaFadeProcess;
    engine::Ref<engine::LayoutElement> le;

    static constexpr float kCloseSeconds = 0.3f;

private:
    /// The slot closes by its minimum height, and only a shape below it can be placed from it.
    void Check() const override;
    void OnStart() override;
    void OnDragStarted();
    void OnDragEnded();
    void Close();
};

}  // namespace Quillo
