/*
 * Plays the rounds one after another, each a chain of timed routines. StartNewIteration draws a
 * character, shows it with its bubble, gives the wanted thing its slot and loads the shelf; a
 * right drop calls EndIteration, which closes touch, cheers, slides the shelf out, resets the
 * things and starts the next round or FinishGame. The first round opens touch without a slide in,
 * as the shelf has not left the stage yet. StartGame measures the shelf's x once, before a drop
 * can move it, and both slides work from that value.
 */
#include "games/Game22/Game22Controller.h"

#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/time/Tweens.h"
#include "games/Game22/Game22DragAndDrop.h"

namespace Quillo {

using namespace engine;

namespace {

constexpr float kThingInitScale = 0.9f;
constexpr float kThingFinalScale = 0;  // a thing given to the character vanishes into it
constexpr float kTappableAfter = 0.5f;
constexpr float kBubbleAfter = 0.5f;
constexpr float kItemsSoundDelay = 0.5f;
constexpr float kShelfLoadDelay = 0.35f;
constexpr float kShelfMeasureDelay = 0.1f;
// With the shelf at x -6 on stage the slide-out ends at -9; a shelf at x 0 would not move at all.
constexpr float kShelfOutShare = 1.5f;  // of the shelf's x on stage
constexpr float kCheerShare = 0.8f;     // of the vanishing time, before the cheer
constexpr float kResetSeconds = 0.5f;

Ref<Game22Controller>& Running() {
    static Ref<Game22Controller> running;
    return running;
}

}  // namespace

ENGINE_COMPONENT(Game22Controller, "Game22Controller");

void Game22Controller::Describe(Fields<Game22Controller>& fields) {
    fields.Add("itemsSpawnSound", &Game22Controller::itemsSpawnSound);
    fields.Add("bubbleFliesSound", &Game22Controller::bubbleFliesSound);
    fields.Add("skeletonSpawnSound", &Game22Controller::skeletonSpawnSound);
    fields.Add("skeletonFliesAwaySound", &Game22Controller::skeletonFliesAwaySound);
    fields.Add("_shelfMoveSound", &Game22Controller::_shelfMoveSound);
    fields.Add("iterationObjects", &Game22Controller::iterationObjects);
    fields.Add("iterationIndexes", &Game22Controller::iterationIndexes);
    fields.Add("items", &Game22Controller::items);
    fields.Add("commonShelfController", &Game22Controller::commonShelfController).Required();
    fields.Add("game22DragAndDrop", &Game22Controller::game22DragAndDrop).Required();
    fields.Add("slotArea", &Game22Controller::slotArea).Required();
    fields.Add("cutEndAnimationByValue", &Game22Controller::cutEndAnimationByValue);
    fields.Add("packsEndProcesses", &Game22Controller::packsEndProcesses).Required();
    fields.Add("hintManager", &Game22Controller::hintManager).Required();
    fields.Add("_moveShelfDuration", &Game22Controller::_moveShelfDuration);
}

void Game22Controller::Check() const {
    if (iterationObjects.size() < kRounds) {
        throw std::runtime_error(fmt::format("needs at least {} characters, not {}", kRounds, iterationObjects.size()));
    }
    if (items.size() < kThingsShown) {
        throw std::runtime_error(fmt::format("needs at least {} things, not {}", kThingsShown, items.size()));
    }
    if (iterationIndexes.size() != kRounds)
        throw std::runtime_error("plays five rounds, so needs five iterationIndexes");
    for (const int index : iterationIndexes) {
        if (index < 0 || index >= static_cast<int>(iterationObjects.size())) {
            throw std::runtime_error(fmt::format("has no character {} for its iterationIndexes", index));
        }
    }
    for (const Game22IterationObject& character : iterationObjects) {
        // PrepareSettings and SetInitState walk items only, so a wanted thing outside it would get
        // no scale settings and no reset.
        if (std::ranges::count(items, character.dragItem) == 0) {
            throw std::runtime_error(character.dragItem->object().name +
                                     ", which a character thinks of, is not in items");
        }
        for (const char* animation : {"idle", "tap", "wrong", "right"}) {
            if (!character.skeletonObject->data().FindAnimation(animation)) {
                throw std::runtime_error(character.skeletonObject->object().name + " has no animation \"" + animation +
                                         "\"");
            }
        }
    }
}

Game22Controller* Game22Controller::Instance() {
    return Running().get();
}

void Game22Controller::OnStart() {
    Running() = this;
    Start(StartGame());
}

void Game22Controller::OnDestroy() {
    // Another controller may have registered itself before this one is destroyed, and must then
    // stay registered.
    if (Running() == this) Running() = nullptr;
}

Routine Game22Controller::StartGame() {
    co_await NextFrame();
    game22DragAndDrop->isTouchBlocked = true;
    _isClickable = false;
    PrepareSettings();
    Start(StartNewIteration());
    game22DragAndDrop->slots = {slotArea};
    co_await Seconds(kShelfMeasureDelay);
    SaveShelfScenePosition();
}

void Game22Controller::PrepareSettings() {
    for (const Ref<Element>& item : items) {
        item->initScale = kThingInitScale;
        item->finalScaleValue = kThingFinalScale;
    }
}

void Game22Controller::SaveShelfScenePosition() {
    _shelfPositionX = commonShelfController->transform().localPosition().x;
}

Routine Game22Controller::StartNewIteration() {
    // A slide-out still waiting from the round before must not carry the new things away.
    slideOut.Stop();
    // The drawn index leaves the list, so each entry is played once. The list must not be empty
    // here; EndIterationRoutine tests that before it starts another round.
    const auto drawn = iterationIndexes.begin() + Random::Get().Int(0, static_cast<int>(iterationIndexes.size()));
    iterationIndex = *drawn;
    iterationIndexes.erase(drawn);
    currentIterationObject = &iterationObjects[iterationIndex];
    const Game22IterationObject& character = *currentIterationObject;
    co_await NextFrame();

    PlaySound(skeletonSpawnSound, 0);
    character.ShowSkeletonObject();
    co_await Seconds(kTappableAfter);
    _isClickable = true;
    co_await Seconds(kBubbleAfter);

    // Only the wanted thing gets the slot. SetInitState clears slotObjects 0.5 s after its call,
    // and this line comes two 0.5 s pauses into the new round, so the late clear cannot wipe the
    // new slot.
    character.dragItem->slotObjects.push_back(slotArea);
    PlaySound(bubbleFliesSound, 0);
    character.ShowBubble();
    if (isFirstTime) PlaySound(itemsSpawnSound, kItemsSoundDelay);

    co_await commonShelfController->LoadScaleInItems(GetRandomObjects(kThingsShown, character.dragItem),
                                                     kShelfLoadDelay);
    StartHint();
    if (isFirstTime) {
        game22DragAndDrop->isTouchBlocked = false;
    } else {
        // Later rounds load the things while the shelf is away, so touch waits for the slide in.
        MoveShelfIn();
    }
    isFirstTime = false;
}

// Repeats are thrown back: with A wanted, the draws A, B, B, C give A, B, C. The list of items
// must hold at least `count` different things, or the loop never ends.
Game22Controller::ElementList Game22Controller::GetRandomObjects(int count, const Ref<Element>& itemToAdd) {
    ElementList chosen{itemToAdd};
    while (static_cast<int>(chosen.size()) < count) {
        const Ref<Element>& drawn = items[Random::Get().Int(0, static_cast<int>(items.size()))];
        if (std::ranges::count(chosen, drawn) == 0) chosen.push_back(drawn);
    }
    return chosen;
}

void Game22Controller::StartHint() {
    if (currentIterationObject) hintManager->ChooseToShowDragHint(ElementList{currentIterationObject->dragItem});
}

void Game22Controller::StopHint() {
    hintManager->StopHint();
}

void Game22Controller::PlayWrongAnimation() const {
    if (currentIterationObject) currentIterationObject->PlayWrongAnimation();
}

// Touch and taps close at once, before the routine's first wait, so that a second drop does not
// end the same round again.
void Game22Controller::EndIteration(float delay) {
    game22DragAndDrop->isTouchBlocked = true;
    _isClickable = false;
    Start(EndIterationRoutine(delay));
}

// The shelf slides out beside the cheer and is not waited for; its handle is kept so that the next
// round can stop it. With a delay of 0.5 s the cheer starts after 0.4 s, and a timeToWaitAfter of
// 2 s less the default cut of 0.5 s leaves 1.5 s before the character shrinks.
Routine Game22Controller::EndIterationRoutine(float delay) {
    const Game22IterationObject& character = *currentIterationObject;
    slideOut = Start(MoveShelfOut());
    co_await Seconds(kCheerShare * delay);
    character.PlayCorrectAnimation();
    character.HideBubble();
    co_await Seconds(character.timeToWaitAfter - cutEndAnimationByValue);
    character.HideSkeletonObject();
    PlaySound(skeletonFliesAwaySound, 0);
    for (const Ref<Element>& item : items) SetInitState(*item);
    // HideSkeletonObject shrinks over the same scaleInTime, so the next round starts once this
    // character is gone.
    co_await Seconds(character.scaleInTime);
    if (!iterationIndexes.empty()) {
        Start(StartNewIteration());
    } else {
        Start(FinishGame());
    }
}

void Game22Controller::SetInitState(Element& item) {
    // A thing that comes back in a later round must be free to be picked up, wherever it was in this one.
    tween::Kill(item.object());
    item.SetAsNotInstalled();
    // This also releases a MoveShelfOut that is still waiting for the thing.
    item.isReturningBack = false;
    // The thing jumps to its parent's origin and regains its size only after it has shrunk to 0,
    // so the jump itself is not seen. Without slots it has no place to go until StartNewIteration
    // gives it one.
    tween::Scale(item.object(), 0.f, kResetSeconds).Then(&item, [element = Ref<Element>(item)] {
        Object& thing = element->object();
        thing.SetLocalPosition(Vec3(0));
        thing.scale = {element->initScale, element->initScale, 0};
        element->slotObjects.clear();
    });
}

// Waits while a thing is flying home, as it hangs under the shelf and would be carried along in
// mid-flight. An empty shelf slides at once.
Routine Game22Controller::MoveShelfOut() {
    while (!std::ranges::none_of(commonShelfController->shelfChilds, &Element::isReturningBack)) co_await NextFrame();
    PlaySound(_shelfMoveSound, 0);
    tween::MoveX(commonShelfController->object(), kShelfOutShare * _shelfPositionX, _moveShelfDuration);
    co_await NextFrame();
}

// Home positions are saved on arrival and before touch opens, because those read during the slide
// would be wrong as soon as the shelf moved on.
void Game22Controller::MoveShelfIn() {
    PlaySound(_shelfMoveSound, 0);
    tween::MoveX(commonShelfController->object(), _shelfPositionX, _moveShelfDuration).Then(this, [this] {
        SaveInitPositions();
        game22DragAndDrop->isTouchBlocked = false;
        _isClickable = true;
    });
}

void Game22Controller::SaveInitPositions() {
    for (const Ref<Element>& item : commonShelfController->shelfChilds)
        item->positionToReturnIfWrong = item->transform().position();
}

Routine Game22Controller::FinishGame() {
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

// The routine holds its own share of the clip, so the clip outlives a caller that lets go during
// the delay. A zero delay adds no wait, and a null clip gives only a warning.
void Game22Controller::PlaySound(std::shared_ptr<Clip> audioClip, float delay) {
    Start(PlaySoundRoutine(std::move(audioClip), delay));
}

Routine Game22Controller::PlaySoundRoutine(std::shared_ptr<Clip> audioClip, float delay) {
    if (delay > 0) co_await Seconds(delay);
    if (audioClip) {
        Sounds::Get().PlaySound(audioClip);
    } else {
        LogWarning("AUDIO CLIP IS NULL");
    }
}

}  // namespace Quillo
