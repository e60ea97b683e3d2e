/*
 * Ties an animal's skeleton animations and sounds to its drag events. While it is dragged and
 * dropped, the draggable's signals choose the animation, and the skeleton's own start and
 * completion signals trigger the landing sounds and the return to idle. isHandled opens the item
 * to taps once it is home, and isTapped stays set from a tap until the tap animation completes.
 */
#include "games/Game2/Game2Item.h"

#include <glm/geometric.hpp>

#include "gameplay/ProcessSystem/TweenProcesses.h"

ENGINE_COMPONENT(Quillo::Game2Item, "Game2Item");

namespace Quillo {

using namespace engine;

namespace {
constexpr float kSecondsPerUnit = 0.5f;  // the climb to its place, whatever the distance
}

void Game2Item::Describe(Fields<Game2Item>& fields) {
    fields.Add("skeleton", &Game2Item::skeleton).Required();
    fields.Add("dragStartAnim", &Game2Item::dragStartAnim);
    fields.Add("dragEndCorrectAnim", &Game2Item::dragEndCorrectAnim);
    fields.Add("idleAnim", &Game2Item::idleAnim);
    fields.Add("tapAnim", &Game2Item::tapAnim);
    fields.Add("correctDropSoundDelayProcess", &Game2Item::correctDropSoundDelayProcess);
    fields.Add("correctDropSoundProcess", &Game2Item::correctDropSoundProcess);
    fields.Add("handledSoundProcess", &Game2Item::handledSoundProcess);
    fields.Add("tapSoundPocess", &Game2Item::tapSoundPocess);
    fields.Add("moveProcess", &Game2Item::moveProcess);
    fields.Add("isHandled", &Game2Item::isHandled);
    fields.Add("isTapped", &Game2Item::isTapped);
}

// Each named animation is played by name at some point, so one the skeleton lacks is refused.
void Game2Item::Check() const {
    // An empty name passes, so an animation can be left unset.
    for (const std::string* name : {&dragStartAnim, &dragEndCorrectAnim, &idleAnim, &tapAnim}) {
        if (!name->empty() && !skeleton->data().FindAnimation(*name)) {
            throw std::runtime_error("the skeleton has no animation " + *name);
        }
    }
}

void Game2Item::OnCreate() {
    draggable = object().Get<DragAndDropSystem::DraggableElement>();
    // The landing sounds hang on the animation's start, so they follow the correct-drop animation
    // and not the drop event itself.
    skeleton->Started().Subscribe(Owner(this), [this](const TrackEntry& entry) {
        if (entry.name() != dragEndCorrectAnim) return;
        if (correctDropSoundProcess) correctDropSoundProcess->StartProcess();
        if (correctDropSoundDelayProcess) correctDropSoundDelayProcess->StartProcess();
    });
    skeleton->Completed().Subscribe(Owner(this), [this](const TrackEntry& entry) {
        // isTapped must be set as well, so a completion under this name without a tap behind it
        // changes nothing.
        if (entry.name() != tapAnim || !isTapped) return;
        Log(entry.name());
        skeleton->Play(0, idleAnim, true);
        isTapped = false;
        Log(entry.name());
    });
    // The skeleton's subscriptions above work without a draggable; the ones below need it.
    if (!draggable) return;
    draggable->DragStarted.Subscribe(Owner(this), [this] { skeleton->Play(0, dragStartAnim, true); });
    draggable->DragEnded.Subscribe(Owner(this), [this](bool correct) { OnDragEnded(correct); });
    draggable->BeforeSpawn.Subscribe(Owner(this), [this] {
        skeleton->ClearTrack(0);
        skeleton->PlayEmpty(0, 0);
    });
    draggable->Handled.Subscribe(Owner(this), [this] { OnHandled(); });
}

void Game2Item::OnDragEnded(bool correct) {
    if (!correct) {
        skeleton->PlayEmpty(0, 0);
        return;
    }
    // Loops until OnHandled puts the idle animation in its place.
    skeleton->Play(0, dragEndCorrectAnim, true);
    auto* move = dynamic_cast<MoveProcess*>(moveProcess.get());
    // Only a MoveProcess has a duration to set, and one already under way keeps the duration it
    // started with.
    if (!move || move->IsProcessInProgress() || !move->movePoint) return;
    const Vec3 from = object().position();
    const Vec3 to = move->movePoint->position();
    // Measured in x and y alone: a place 3 across and 4 up is 5 units away and takes 2.5 seconds.
    move->SetDuration(glm::distance(Vec2(from), Vec2(to)) * kSecondsPerUnit);
}

void Game2Item::OnHandled() {
    skeleton->Play(0, idleAnim, true);
    isHandled = true;
    // The delayed process may still be waiting from the landing; it is stopped before the arrival
    // sound starts.
    if (correctDropSoundDelayProcess) correctDropSoundDelayProcess->StopProcess();
    if (handledSoundProcess) handledSoundProcess->StartProcess();
}

void Game2Item::OnPointerClick(PointerEvent&) {
    // Taps count only once the animal is home, and a tap during the turn is ignored, so the
    // animation is not restarted midway.
    if (!isHandled || isTapped) return;
    isTapped = true;
    skeleton->Play(0, tapAnim, false);
    if (tapSoundPocess) tapSoundPocess->StartProcess();
}

}  // namespace Quillo
