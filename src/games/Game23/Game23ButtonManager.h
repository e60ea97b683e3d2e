// A slot of the instrument shelf: a press on it is passed on to the game with the slot's index.
#pragma once

#include "engine/input/Handlers.h"

namespace Quillo {

class Game23Controller;

class Game23ButtonManager : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Fields<Game23ButtonManager>& fields);

    void OnPointerDown(engine::PointerEvent& event) override;

private:
    int buttonIndex = 0;
    engine::Ref<Game23Controller> game23Controller;
};

}  // namespace Quillo
