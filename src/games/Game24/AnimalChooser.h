// A picture on the which-animal game's shelf: a press on the one that matches the silhouette wins the round.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "games/Game24/AnimalsType.h"

class HintManager;

namespace Quillo {

class CustomShelfDown;
class Game24Controller;

class AnimalChooser : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Fields<AnimalChooser>& fields);

    /// Readies the picture for a new round.
    void SetAnimalResources(AnimalsType type, std::shared_ptr<engine::Picture> sprite);
    AnimalsType GetAnimalType() const { return animalsType; }
    static void PlaySound(const std::shared_ptr<engine::Clip>& clip);

    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void Right();
    void Wrong();

    AnimalsType animalsType = AnimalsType::Goat;
    engine::Ref<engine::Image> animalImage;
    engine::Ref<Game24Controller> game24Controller;
    std::shared_ptr<engine::Clip> touchSound;
    std::shared_ptr<engine::Clip> wrongSound;
    engine::Ref<CustomShelfDown> customShelfDown;
    engine::Ref<HintManager> hintManager;
    bool isClicked = false;  // from a press until its wobble ends, or for the right one until the next round
};

}  // namespace Quillo
