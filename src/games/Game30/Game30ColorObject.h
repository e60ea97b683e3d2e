// One colour of a game 30 picture: its blob of paint, its pencil, the regions it fills and their pulsing hints.
#pragma once

#include "gameplay/CommonDragAndDropSystem/CommonDraggableElement.h"
#include "games/Game30/PulseAnimator.h"

namespace Quillo {

/// A group of regions that pulse together while their colour is asked for.
struct RendPair {
    static void Describe(engine::Fields<RendPair>& fields);

    void StartPulsating() const;
    void StopPulsating() const;

    std::vector<engine::Ref<PulseAnimator>> rendObjects;
};

struct Game30ColorObject {
    static void Describe(engine::Fields<Game30ColorObject>& fields);

    void ShowPaintColor() const;
    void HidePaintColor() const;
    void ColorImages() const;
    void FadeImage(float value, float animTime) const;

    engine::Ref<engine::Sprite> paintColor;  // starts at scale 0
    engine::Ref<CommonDragAndDropSystem::CommonDraggableElement> pencil;
    std::vector<engine::Ref<engine::Sprite>> coloringObjects;
    engine::Color color;
    std::vector<RendPair> _rendPairs;
};

}  // namespace Quillo
