// Judges a dragged picture against the scene's drop areas: the first area under it decides.
#pragma once

#include "engine/scene/Object.h"

namespace Quillo::DragAndDropSystem {

class DraggableElement;
class DropArea;

struct DragResult {
    bool IsOnDropArea = false;  // the picture lies inside an area
    bool IsCorrect = false;     // and that area takes it
};

class DragResultService : public engine::Component {
public:
    static void Describe(engine::Fields<DragResultService>& fields);

    /// Asks the areas in list order; where they overlap, only the earlier one answers and, at a drag's end, acts.
    DragResult HandleDrag(DraggableElement& checkingElement, bool isDragEnd);

    std::vector<engine::Ref<DropArea>> dropAreas;
};

}  // namespace Quillo::DragAndDropSystem
