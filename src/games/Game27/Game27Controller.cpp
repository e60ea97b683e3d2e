/*
 * StartGame draws the pirate counts for all rounds, then NewIteration and EndIteration start each
 * other in turn until the last round leads to FinishGame. NewIteration shows the pirates, fills
 * the shelf with one group of each size and gives drop slots only to the group that matches the
 * count. Touch is opened once the shelf is in, and CheckForComplete closes it again and starts
 * EndIteration. The rounds share currentIterationIndex and correctObjectsCount, which must keep
 * their values until EndIteration has finished with them.
 */
#include "games/Game27/Game27Controller.h"

#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "gameplay/CommonDragAndDropSystem/MultipleItemsHolder.h"
#include "games/Game27/Game27DragAndDrop.h"

namespace Quillo {

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using CommonDragAndDropSystem::MultipleItemsHolder;

namespace {

// AddUniqueNumber depends on this being at least three: it rules out up to two values and would
// loop forever if none were left.
constexpr int kMostPirates = 3;
constexpr float kStartDelay = 1;
constexpr float kShelfDelay = 1;     // from the pirates' coming to the shelf's
constexpr float kCheerDelay = 0.5f;  // from the placement, while the pieces fly
constexpr float kCheerSeconds = 2;

}  // namespace

ENGINE_COMPONENT(Game27Controller, "Game27Controller");

void Game27Controller::Describe(Fields<Game27Controller>& fields) {
    fields.Add("shelfAppearSound", &Game27Controller::shelfAppearSound);
    fields.Add("objectAppearSound", &Game27Controller::objectAppearSound);
    fields.Add("objectDisappearSound", &Game27Controller::objectDisappearSound);
    fields.Add("rightPiratesSounds", &Game27Controller::rightPiratesSounds);
    fields.Add("wrongPiratesSound", &Game27Controller::wrongPiratesSound);
    fields.Add("shelfObject", &Game27Controller::shelfObject);
    fields.Add("pirateObjects", &Game27Controller::pirateObjects);
    fields.Add("packsEndProcesses", &Game27Controller::packsEndProcesses).Required();
    fields.Add("positions", &Game27Controller::positions);
    fields.Add("iterationObjects", &Game27Controller::iterationObjects);
    fields.Add("hintManager", &Game27Controller::hintManager).Required();
    fields.Add("game27DragAndDrop", &Game27Controller::game27DragAndDrop).Required();
    fields.Add("showHideDuration", &Game27Controller::showHideDuration);
    fields.Add("shelfShowDuration", &Game27Controller::shelfShowDuration);
}

void Game27Controller::Check() const {
    const std::size_t rounds = iterationObjects.size();
    // GenerateNumbers draws kMostRounds counts, so a round beyond that would read past the end of
    // the sequence.
    if (rounds == 0 || rounds > kMostRounds) {
        throw std::runtime_error(fmt::format("needs one to six rounds in iterationObjects, not {}", rounds));
    }
    if (shelfObject.shelfSlots.size() != kMostPirates) {
        throw std::runtime_error(fmt::format("needs three shelfSlots, not {}", shelfObject.shelfSlots.size()));
    }
    if (pirateObjects.size() < kMostPirates) {
        throw std::runtime_error(fmt::format("needs at least three pirates, not {}", pirateObjects.size()));
    }
    for (const PirateObject& pirate : pirateObjects) {
        // NewIteration looks up a pirate's final position by round index, so every pirate needs
        // one for each round.
        if (pirate.finalPositionTransform.size() < rounds) {
            throw std::runtime_error(fmt::format("pirate {} has {} finalPositionTransform for {} rounds",
                                                 pirate.skeletalAnimation->object().name,
                                                 pirate.finalPositionTransform.size(), rounds));
        }
    }
    if (positions.size() != kMostPirates) {
        throw std::runtime_error(fmt::format("needs places for 1, 2 and 3 pirates, not {} entries", positions.size()));
    }
    // Entries are found by count - 1: the first holds one place, the second two and the third
    // three.
    for (int count = 1; count <= kMostPirates; ++count) {
        if (positions[count - 1].skeletalPositions.size() != static_cast<std::size_t>(count)) {
            throw std::runtime_error(
                fmt::format("has {} places for {} pirates", positions[count - 1].skeletalPositions.size(), count));
        }
    }
    for (std::size_t round = 0; round < rounds; ++round) {
        const Game27IterationObject& record = iterationObjects[round];
        if (record.itemTemplates.size() != kMostPirates) {
            throw std::runtime_error(fmt::format("round {} has {} groups, not one of each size 1, 2 and 3", round + 1,
                                                 record.itemTemplates.size()));
        }
        for (int count = 1; count <= kMostPirates; ++count) {
            const Object& group = *record.itemTemplates[count - 1];
            const auto* element = group.Get<CommonDraggableElement>();
            const auto* holder = group.Get<MultipleItemsHolder>();
            if (!element || !holder) {
                throw std::runtime_error(group.name + " needs a CommonDraggableElement and a MultipleItemsHolder");
            }
            // Pieces, slots and final positions are matched one to one with the round's pirates.
            // NewIteration appends the slots to its copy, so the template must start with none.
            if (holder->rendObjects.size() != static_cast<std::size_t>(count) || !element->slotObjects.empty()) {
                throw std::runtime_error(
                    fmt::format("{} must carry {} pieces and name no slots of its own", group.name, count));
            }
        }
        if (record.skeletalKey.empty()) {
            throw std::runtime_error(fmt::format("round {} names no skeletalKey", round + 1));
        }
    }
}

void Game27Controller::OnStart() {
    Input::Get().multiTouch = false;
    Start(StartGame());
}

Routine Game27Controller::StartGame() {
    co_await Seconds(kStartDelay);
    currentIterationIndex = 0;
    // NewIteration reads its count from this sequence, so it has to be filled first.
    GenerateNumbers();
    BlockTouch(true);
    Start(NewIteration());
}

void Game27Controller::GenerateNumbers() {
    while (_sequenceOfNumbers.size() < kMostRounds) AddUniqueNumber();
}

// The new count differs from the last two. With three possible values that leaves one choice once
// two are drawn, so the sequence repeats in threes, for example 2, 3, 1, 2, 3, 1.
void Game27Controller::AddUniqueNumber() {
    int number = 0;
    do {
        number = Random::Get().Int(1, kMostPirates + 1);
    } while (number == lastTwoNumbers[0] || number == lastTwoNumbers[1]);
    // The older number drops out: after 2 and 3, drawing 1 leaves 3 and 1 as the pair to avoid.
    lastTwoNumbers[0] = lastTwoNumbers[1];
    lastTwoNumbers[1] = number;
    _sequenceOfNumbers.push_back(number);
}

Routine Game27Controller::NewIteration() {
    const Game27IterationObject& round = iterationObjects[currentIterationIndex];
    const int count = _sequenceOfNumbers[currentIterationIndex];
    correctObjectsCount = count;
    const auto& places = positions[count - 1].skeletalPositions;
    Log(fmt::format("{} {}", count, places.size()));

    // The first pirates of the list are used, so a count of 2 shows pirates 0 and 1 at the two
    // places laid out for a pair.
    for (int i = 0; i < count; ++i) {
        pirateObjects[i].SetPosition(places[i]->position());
        pirateObjects[i].ShowCharacter(showHideDuration);
    }
    PlaySound(objectAppearSound);

    CommonDragAndDropSystem::ElementList groups;
    for (const Ref<Object>& groupTemplate : round.itemTemplates) {
        // Working on copies keeps the templates unchanged, since slots and positions are appended
        // below.
        Object& made = groupTemplate->Copy(&object());
        made.SetActive(true);
        groups.emplace_back(made.Require<CommonDraggableElement>());
    }
    // Groups lie in order of size, so for a count of 2 the one at index 1 is correct. The other
    // two get no slots here.
    CommonDraggableElement& correct = *groups[count - 1];
    MultipleItemsHolder& holder = correct.object().Require<MultipleItemsHolder>();
    for (int j = 0; j < count; ++j) {
        correct.slotObjects.emplace_back(pirateObjects[j].dropArea);
        // The final position depends on the round as well as the pirate, because each round has
        // its own pieces.
        holder.childPositions.emplace_back(pirateObjects[j].finalPositionTransform[currentIterationIndex]);
    }

    shelfObject.LoadShelf(groups);
    co_await Seconds(kShelfDelay);
    shelfObject.ShowShelf(shelfShowDuration);
    PlaySound(shelfAppearSound);
    co_await Seconds(shelfShowDuration);
    // Touch opens only after the shelf has had its full time to slide in.
    BlockTouch(false);
    StartHint();
}

void Game27Controller::CheckForComplete() {
    // Blocked before the routine starts, so nothing can be dragged during the cheer; NewIteration
    // lifts the block.
    BlockTouch(true);
    Start(EndIteration());
}

Routine Game27Controller::EndIteration() {
    co_await Seconds(kCheerDelay);
    // An empty list is allowed and just means no cheer; it must be tested first, as there would be
    // nothing to draw from.
    if (!rightPiratesSounds.empty()) {
        PlaySound(rightPiratesSounds[Random::Get().Int(0, static_cast<int>(rightPiratesSounds.size()))]);
    }
    const std::string& key = iterationObjects[currentIterationIndex].skeletalKey;
    // The same leading pirates that NewIteration showed are animated here and hidden below, using
    // the count it stored.
    for (int i = 0; i < correctObjectsCount; ++i) pirateObjects[i].PlayCorrectAnimation(key);
    co_await Seconds(kCheerSeconds);

    for (int i = 0; i < correctObjectsCount; ++i) pirateObjects[i].HideCharacter(showHideDuration);
    PlaySound(objectDisappearSound);
    shelfObject.HideShelf(shelfShowDuration);
    co_await Seconds(shelfShowDuration);

    // The index starts at 0, so with six rounds the game ends at index 5. Otherwise it moves on
    // before NewIteration reads it.
    if (currentIterationIndex + 1 == static_cast<int>(iterationObjects.size())) {
        Start(FinishGame());
    } else {
        ++currentIterationIndex;
        Start(NewIteration());
    }
}

Routine Game27Controller::FinishGame() {
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

void Game27Controller::PlayWrongAnimation() {
    PlaySound(wrongPiratesSound);
    for (int i = 0; i < correctObjectsCount; ++i) pirateObjects[i].PlayWrongAnimation();
}

void Game27Controller::StartHint() {
    // Without a correct object on the shelf no hint is started.
    if (CommonDraggableElement* correct = shelfObject.GetCorrectObject()) hintManager->ChooseToShowDragHint({correct});
}

void Game27Controller::StopHint() {
    hintManager->StopHint();
}

void Game27Controller::BlockTouch(bool status) {
    game27DragAndDrop->BlockTouch(status);
}

void Game27Controller::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    // Clips may be left unset, as Describe does not require them; a missing one is passed over
    // silently.
    if (audioClip) Sounds::Get().PlaySound(audioClip);
}

}  // namespace Quillo
