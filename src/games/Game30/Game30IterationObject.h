// One picture of game 30: its colours, asked for one at a time in random order, and its outline.
#pragma once

#include "games/Game30/Game30ColorObject.h"

namespace Quillo {

struct Game30IterationObject {
    static void Describe(engine::Fields<Game30IterationObject>& fields);

    void InitIndexes();
    CommonDragAndDropSystem::ElementList GetPencils() const;
    /// Draws a colour not asked for yet, shows its blob and lets its pencil onto the paper.
    void SpawnRandomColorObject(engine::Object& dropArea);
    void ColorImages() const;
    void ResetCurrentColor() const;
    void ShowImages(float animTime) const;
    void HideImages(float animTime) const;
    CommonDragAndDropSystem::CommonDraggableElement& GetCurrentPencil() const;
    const std::vector<RendPair>& GetRendPairs() const;

    std::vector<int> ObjectIndexes;  // colours not asked for yet
    std::vector<Game30ColorObject> colors;
    engine::Ref<engine::Sprite> strokeImage;
    int currentColorIndex = 0;
};

}  // namespace Quillo
