// One box of game 16: its item picture for each kind, the box, and the area where its items are dropped.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Object.h"

class Game16BoxController;

struct Game16IterationObject {
    static void Describe(engine::Fields<Game16IterationObject>& fields);

    /// By kind: notepad, scissors, pencil, paint, brush. A picture's name must hold its kind's word.
    std::vector<std::shared_ptr<engine::Picture>> iterationSprites;
    engine::Ref<Game16BoxController> targetBox;
    /// Carries the box collider that judges a drop; it is also one of the controller's `slots`.
    engine::Ref<engine::Object> dropArea;
};
