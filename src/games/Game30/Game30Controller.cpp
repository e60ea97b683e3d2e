/*
 * Runs the colouring as a chain of routines: StartGame shows a picture and its pencils,
 * ProcessCurrentIteration asks for one colour, and a placed pencil comes in through
 * CheckForComplete, which leads to the next colour, the next picture or the end. `iterationIndex`
 * picks the picture that the steps work on. Touch is blocked from OnStart until a colour is asked
 * for, and again from a placed pencil until the next colour.
 */
#include "games/Game30/Game30Controller.h"

#include "engine/audio/Sounds.h"
#include "engine/time/Tweens.h"
#include "games/Game30/Game30DragAndDrop.h"

namespace Quillo {

using namespace engine;

namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kPencilFadeSeconds = 0.2f;
constexpr float kColourSettles = 0.5f;  // while the regions take the colour, and again while the blob goes
constexpr int kFewestColours = 1;

}  // namespace

ENGINE_COMPONENT(Game30Controller, "Game30Controller");

void Game30Controller::Describe(Fields<Game30Controller>& fields) {
    // The clips are not required: PlaySound logs a warning for a missing one and the game goes on.
    fields.Add("paintSpawnSound", &Game30Controller::paintSpawnSound);
    fields.Add("paintingCompleteSound", &Game30Controller::paintingCompleteSound);
    fields.Add("spawnSound", &Game30Controller::spawnSound);
    fields.Add("iterationHolder", &Game30Controller::iterationHolder);
    fields.Add("dropArea", &Game30Controller::dropArea).Required();
    fields.Add("paperShadow", &Game30Controller::paperShadow).Required();
    fields.Add("game30DragAndDrop", &Game30Controller::game30DragAndDrop).Required();
    fields.Add("scaleAnimDuration", &Game30Controller::scaleAnimDuration);
    fields.Add("pencilsSpawnDelay", &Game30Controller::pencilsSpawnDelay);
    fields.Add("completeWaitTime", &Game30Controller::completeWaitTime);
    fields.Add("fadeTime", &Game30Controller::fadeTime);
    fields.Add("packsEndProcesses", &Game30Controller::packsEndProcesses).Required();
    fields.Add("hintManager", &Game30Controller::hintManager).Required();
    fields.Add("_commonShelfController", &Game30Controller::_commonShelfController).Required();
    fields.Add("_whiteBack", &Game30Controller::_whiteBack).Required();
}

void Game30Controller::Check() const {
    if (iterationHolder.size() < kPictures) {
        throw std::runtime_error(fmt::format("needs two pictures in iterationHolder, not {}", iterationHolder.size()));
    }
    for (int picture = 0; picture < kPictures; ++picture) {
        const Game30IterationObject& each = iterationHolder[picture];
        // SpawnRandomColorObject draws from the picture's colours and must not meet an empty list.
        if (each.colors.size() < kFewestColours) {
            throw std::runtime_error(fmt::format("picture {} has no colours", picture + 1));
        }
        for (const Game30ColorObject& colour : each.colors) {
            if (colour.coloringObjects.empty()) {
                throw std::runtime_error(fmt::format("picture {}: the colour of {} has no regions", picture + 1,
                                                     colour.pencil->object().name));
            }
        }
    }
}

void Game30Controller::OnStart() {
    game30DragAndDrop->slots = {dropArea};
    // StartGame waits before it shows anything, so the block on the next line is in force by then.
    Start(StartGame(0));
    BlockTouch(true);
}

Routine Game30Controller::StartGame(int index) {
    // Between pictures this delay also lets the old one fade out: with the default `fadeTime` both
    // take 0.5 seconds.
    co_await Seconds(kStartDelay);
    iterationIndex = index;
    Game30IterationObject& picture = CurrentPicture();
    picture.InitIndexes();
    picture.ShowImages(fadeTime);
    tween::Fade(*paperShadow, 1, fadeTime);
    tween::Fade(*_whiteBack, 1, fadeTime);
    // The shelf is awaited, so that no colour is asked for before the pencils are there.
    co_await _commonShelfController->LoadScaleInItems(picture.GetPencils(), scaleAnimDuration);
    Start(ProcessCurrentIteration());
}

Routine Game30Controller::ProcessCurrentIteration() {
    PlaySound(paintSpawnSound);
    // Must come before the two hints, which read the colour drawn here.
    CurrentPicture().SpawnRandomColorObject(*dropArea);
    co_await NextFrame();
    BlockTouch(false);
    ShowCustomHint();
    StartHint();
}

void Game30Controller::CheckForComplete(Element& item) {
    StopCustomHint();
    BlockTouch(true);
    tween::Fade(item.sprite(), 0, kPencilFadeSeconds);
    CurrentPicture().ColorImages();
    Start(CheckIterationForComplete());
}

Routine Game30Controller::CheckIterationForComplete() {
    co_await Seconds(kColourSettles);
    // Needs the old colour to be current still, so the blob is hidden before
    // ProcessCurrentIteration draws another. The two waits put 0.5 + 0.5 = 1 second between the
    // placed pencil and the next step.
    CurrentPicture().ResetCurrentColor();
    co_await Seconds(kColourSettles);
    // Each draw takes one entry out: with three colours the list still holds some after the first
    // and second pencil, and is empty after the third, when the picture is done.
    if (!CurrentPicture().ObjectIndexes.empty()) {
        Start(ProcessCurrentIteration());
    } else {
        co_await EndCurrentIteration();
    }
}

Routine Game30Controller::EndCurrentIteration() {
    Log("CURRENT ITERATION COMPLETE");
    PlaySound(paintingCompleteSound);
    co_await Seconds(completeWaitTime);
    CurrentPicture().HideImages(fadeTime);
    tween::Fade(*paperShadow, 0, fadeTime);
    tween::Fade(*_whiteBack, 0, fadeTime);
    if (iterationIndex == kPictures - 1) {
        Start(FinishGame());
    } else {
        // With kPictures at 2, index 1 is the only picture that can follow.
        Start(StartGame(1));
    }
}

Routine Game30Controller::FinishGame() {
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

void Game30Controller::ShowCustomHint() const {
    for (const RendPair& pair : iterationHolder.at(iterationIndex).GetRendPairs()) pair.StartPulsating();
}

void Game30Controller::StopCustomHint() const {
    for (const RendPair& pair : iterationHolder.at(iterationIndex).GetRendPairs()) pair.StopPulsating();
}

void Game30Controller::StartHint() {
    // A list of one: the hint is about the pencil of the current colour and no other.
    hintManager->ChooseToShowDragHint(CommonDragAndDropSystem::ElementList{CurrentPicture().GetCurrentPencil()});
}

void Game30Controller::StopHint() {
    hintManager->StopHint();
}

void Game30Controller::RemoveItemFromShelf(Element& draggableElement) {
    _commonShelfController->RemoveItemFromShelf(draggableElement);
}

void Game30Controller::BlockTouch(bool status) {
    game30DragAndDrop->isTouchBlocked = status;
}

void Game30Controller::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    if (audioClip) {
        Sounds::Get().PlaySound(audioClip);
    } else {
        LogWarning("AUDIO CLIP IS NULL");
    }
}

// The list is taken by value, since the routine reads it again after each wait, when a caller's
// own list may be gone. Null entries are skipped without sound or delay. Three objects with a
// delay of 0.2 and a duration of 0.5 start at 0, 0.2 and 0.4; the routine ends at 0.6, before the
// last one reaches full size at 0.9.
Routine Game30Controller::SpawnItemsByScale(std::vector<Ref<Object>> objectsToSpawn, float spawnDelay,
                                            float scaleDuration) {
    for (const Ref<Object>& each : objectsToSpawn) {
        if (!each) continue;
        tween::Scale(*each, 1.f, scaleDuration).Eased(Ease::OutBack);
        PlaySound(spawnSound);
        co_await Seconds(spawnDelay);
    }
}

}  // namespace Quillo
