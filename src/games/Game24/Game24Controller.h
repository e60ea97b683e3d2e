// Runs the which-animal game: each round shows an animal's silhouette and call, and three pictures to choose from.
#pragma once

#include "games/Game24/AnimalChooser.h"
#include "games/Game24/AnimalController.h"

namespace Quillo {

class ProcessBase;

class Game24Controller : public engine::Component {
public:
    static void Describe(engine::Fields<Game24Controller>& fields);

    /// Sets up the next round, or ends the game when every animal has been shown.
    void ChooseRandomAnimal();
    /// Takes one at random out of `list`.
    static AnimalController* GetRandomAnimal(std::vector<engine::Ref<AnimalController>>& list);
    void SetAnimalsInShelf(AnimalController& first, AnimalController& second, AnimalController& third);
    AnimalController* GetActiveAnimal() const { return activeAnimal.get(); }

    /// Lets the shelf take presses a moment after it has begun to slide in.
    engine::Routine EnableClick();
    /// Points the hint at the right picture once the shelf is in.
    engine::Routine WaitForShelfToMove();
    engine::Routine StartNextIterationDelay(float duration);
    engine::Routine FinishGame();

    bool IsClickable = true;  // shelf presses count only while set

private:
    void Check() const override;
    void OnStart() override { ChooseRandomAnimal(); }

    std::vector<AnimalsType> animalsToShow;  // one is taken per round
    std::vector<engine::Ref<AnimalController>> animals;
    std::vector<engine::Ref<AnimalChooser>> animalsInShelf;
    engine::Ref<AnimalController> activeAnimal;
    std::vector<engine::Ref<AnimalController>> copiedAnimals;  // to draw the decoys from
    engine::Ref<AnimalController> secondAnimal, thirdAnimal;
    engine::Ref<CustomShelfDown> customShelfDown;
    engine::Ref<HintManager> hintManager;
    engine::Ref<ProcessBase> packsEndProcesses;
};

}  // namespace Quillo
