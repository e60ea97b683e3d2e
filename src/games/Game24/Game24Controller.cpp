/*
 * Drives the rounds as a loop that closes through the active animal. ChooseRandomAnimal takes a
 * type from animalsToShow, finds its animal, draws two decoys, fills the shelf and starts two
 * timers, one for presses and one for the hint. After its reveal the animal starts
 * StartNextIterationDelay, which calls ChooseRandomAnimal again. Once the list is empty the same
 * call starts the end process instead, so four listed types give four rounds and the fifth call
 * ends the game.
 */
#include "games/Game24/Game24Controller.h"

#include <set>

#include "core/Helpers/ListExtension.h"
#include "engine/base/Random.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"
#include "games/Game24/CustomShelfDown.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr int kShelfPlaces = 3;
constexpr float kShelfSettleSeconds = 1.1f;
constexpr float kClickableAfterSeconds = 1;

auto OfType(AnimalsType type) {
    return [type](const Ref<AnimalController>& animal) { return animal->GetAnimalsType() == type; };
}

}  // namespace

ENGINE_COMPONENT(Game24Controller, "Game24Controller");

void Game24Controller::Describe(Fields<Game24Controller>& fields) {
    fields.Add("animalsToShow", &Game24Controller::animalsToShow);
    fields.Add("animals", &Game24Controller::animals);
    fields.Add("animalsInShelf", &Game24Controller::animalsInShelf);
    fields.Add("customShelfDown", &Game24Controller::customShelfDown).Required();
    fields.Add("hintManager", &Game24Controller::hintManager).Required();
    fields.Add("packsEndProcesses", &Game24Controller::packsEndProcesses).Required();
    fields.Add("IsClickable", &Game24Controller::IsClickable);
}

void Game24Controller::Check() const {
    // Three is the least that works: one animal is the answer and two more are drawn as decoys,
    // and a draw from an empty list has nothing to return.
    if (animals.size() < kShelfPlaces) {
        throw std::invalid_argument(fmt::format("needs at least {} animals, not {}", kShelfPlaces, animals.size()));
    }
    if (animalsInShelf.size() != kShelfPlaces) {
        throw std::invalid_argument(
            fmt::format("needs {} pictures on the shelf, not {}", kShelfPlaces, animalsInShelf.size()));
    }
    std::set<AnimalsType> listed;
    for (AnimalsType type : animalsToShow) {
        if (!listed.insert(type).second) throw std::invalid_argument(EnumName(type) + " is to be shown twice");
        // ChooseRandomAnimal dereferences the result of this same search untested, so each type to
        // be shown needs an animal here.
        if (std::ranges::none_of(animals, OfType(type))) {
            throw std::invalid_argument(EnumName(type) + " is to be shown, but there is no such animal");
        }
    }
}

void Game24Controller::ChooseRandomAnimal() {
    if (animalsToShow.empty()) {
        Start(FinishGame());
        Log("Game Ended");
        return;
    }
    const auto chosen = animalsToShow.begin() + Random::Get().Int(0, static_cast<int>(animalsToShow.size()));
    // The type is read through the iterator before the erase below, which invalidates it.
    activeAnimal = *std::ranges::find_if(animals, OfType(*chosen));
    animalsToShow.erase(chosen);

    copiedAnimals = animals;
    // The answer leaves the copy before the decoys are drawn, and each draw removes what it takes,
    // so one animal cannot fill two places. The full list stays whole for later rounds.
    copiedAnimals.erase(std::ranges::find_if(copiedAnimals, OfType(activeAnimal->GetAnimalsType())));
    secondAnimal = GetRandomAnimal(copiedAnimals);
    thirdAnimal = GetRandomAnimal(copiedAnimals);

    // The animal's object starts inactive, so it is switched on before its fade and routines are
    // started.
    activeAnimal->object().SetActive(true);
    activeAnimal->ShowSilhouette();
    SetAnimalsInShelf(*activeAnimal, *secondAnimal, *thirdAnimal);
    customShelfDown->MoveShelfIntoScreen();
    Start(EnableClick());
}

AnimalController* Game24Controller::GetRandomAnimal(std::vector<Ref<AnimalController>>& list) {
    const auto drawn = list.begin() + Random::Get().Int(0, static_cast<int>(list.size()));
    AnimalController* animal = drawn->get();
    list.erase(drawn);
    return animal;
}

void Game24Controller::SetAnimalsInShelf(AnimalController& first, AnimalController& second, AnimalController& third) {
    // Shuffling the pictures, not the animals, hides the answer: it always goes to index 0, but
    // which picture on the shelf that is changes from round to round.
    CoreUtils::CustomListExtension::ListExtension::Shuffle(animalsInShelf);
    animalsInShelf[0]->SetAnimalResources(first.GetAnimalsType(), first.GetAnimalSpriteForShelf());
    animalsInShelf[1]->SetAnimalResources(second.GetAnimalsType(), second.GetAnimalSpriteForShelf());
    animalsInShelf[2]->SetAnimalResources(third.GetAnimalsType(), third.GetAnimalSpriteForShelf());
    Start(WaitForShelfToMove());
}

Routine Game24Controller::EnableClick() {
    co_await Seconds(kClickableAfterSeconds);
    IsClickable = true;
}

Routine Game24Controller::WaitForShelfToMove() {
    co_await Seconds(kShelfSettleSeconds);
    const AnimalsType wanted = activeAnimal->GetAnimalsType();
    // The shuffle has moved the pictures, so the right one is found again by type.
    // SetAnimalsInShelf gave the active animal's type to one of them, which is why the result is
    // used without a test.
    const auto right = std::ranges::find_if(
        animalsInShelf, [wanted](const auto& picture) { return picture->GetAnimalType() == wanted; });
    hintManager->ChooseToShowTapHint(&(*right)->object());
}

Routine Game24Controller::StartNextIterationDelay(float duration) {
    co_await Seconds(duration);
    ChooseRandomAnimal();
}

Routine Game24Controller::FinishGame() {
    co_await NextFrame();
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

}  // namespace Quillo
