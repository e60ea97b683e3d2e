/*
 * Keeps track of which colours of a picture are still to be asked for and which one is asked for
 * now. InitIndexes fills `ObjectIndexes`, each SpawnRandomColorObject moves one entry from it into
 * `currentColorIndex`, and the methods for the current colour read that index, so they need a draw
 * first.
 */
#include "games/Game30/Game30IterationObject.h"

#include "engine/base/Random.h"
#include "engine/time/Tweens.h"

namespace Quillo {

using namespace engine;

void Game30IterationObject::Describe(Fields<Game30IterationObject>& fields) {
    fields.Add("colors", &Game30IterationObject::colors);
    fields.Add("strokeImage", &Game30IterationObject::strokeImage).Required();
}

// Appends without clearing, so it must run once per picture, or colours would come up twice.
void Game30IterationObject::InitIndexes() {
    for (int i = 0; i < static_cast<int>(colors.size()); ++i) ObjectIndexes.push_back(i);
}

CommonDragAndDropSystem::ElementList Game30IterationObject::GetPencils() const {
    CommonDragAndDropSystem::ElementList pencils;
    for (const Game30ColorObject& colour : colors) pencils.push_back(colour.pencil);
    return pencils;
}

void Game30IterationObject::SpawnRandomColorObject(Object& dropArea) {
    // Draws a position in the list, not a colour: from {0, 1, 2} position 1 gives colour 1 and
    // leaves {0, 2}, where position 1 gives colour 2. This relies on an exclusive upper bound and
    // a list that is not empty.
    const auto drawn = ObjectIndexes.begin() + Random::Get().Int(0, static_cast<int>(ObjectIndexes.size()));
    // Read before the erase, which invalidates the iterator.
    currentColorIndex = *drawn;
    ObjectIndexes.erase(drawn);
    const Game30ColorObject& colour = colors[currentColorIndex];
    colour.ShowPaintColor();
    // Only the drawn colour's pencil is given the paper as a slot here.
    colour.pencil->slotObjects.emplace_back(dropArea);
}

void Game30IterationObject::ColorImages() const {
    colors[currentColorIndex].ColorImages();
}

void Game30IterationObject::ResetCurrentColor() const {
    colors[currentColorIndex].HidePaintColor();
}

void Game30IterationObject::ShowImages(float animTime) const {
    for (const Game30ColorObject& colour : colors) colour.FadeImage(1, animTime);
    tween::Fade(*strokeImage, 1, animTime);
}

void Game30IterationObject::HideImages(float animTime) const {
    for (const Game30ColorObject& colour : colors) {
        colour.FadeImage(0, animTime);
        // A pulse stopped half way stays where it was; it goes with the picture, not over the next one.
        for (const RendPair& pair : colour._rendPairs) {
            for (const Ref<PulseAnimator>& animator : pair.rendObjects) animator->FadeOut(animTime);
        }
    }
    tween::Fade(*strokeImage, 0, animTime);
}

CommonDragAndDropSystem::CommonDraggableElement& Game30IterationObject::GetCurrentPencil() const {
    return *colors[currentColorIndex].pencil;
}

const std::vector<RendPair>& Game30IterationObject::GetRendPairs() const {
    return colors[currentColorIndex]._rendPairs;
}

}  // namespace Quillo
