/*
 * Runs the hat as a small state machine driven by the completion events of its processes. A
 * trigger deals the first shapes; after that each freed place adds to requestedShapes and calls
 * the hat, which serves one request per trick and leaves when no request or no shape remains. The
 * shapes list shrinks with each deal, and its being empty decides between dealing and ending, both
 * for the trigger and for a freed place.
 */
#include "games/Game6/StrikeController.h"

#include <algorithm>

#include "core/Helpers/ListExtension.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

ENGINE_COMPONENT(Quillo::StrikeController, "StrikeController");

namespace Quillo {

using namespace engine;
using CoreUtils::CustomListExtension::ListExtension;

namespace {
constexpr int kFirstDeal = 3;              // shapes dealt at the start, one to each of the first places
constexpr float kFirstDealSeconds = 0.3f;  // between two of them
}  // namespace

void StrikeController::Describe(Fields<StrikeController>& fields) {
    fields.Add("moveToHatProcess", &StrikeController::moveToHatProcess).Required();
    fields.Add("moveHidePositionProcess", &StrikeController::moveHidePositionProcess).Required();
    fields.Add("doMiracleProcess", &StrikeController::doMiracleProcess).Required();
    fields.Add("doMiracleEndProcess", &StrikeController::doMiracleEndProcess).Required();
    fields.Add("spawnPositions", &StrikeController::spawnPositions);
    fields.Add("shapes", &StrikeController::shapes);
    fields.Add("spawnThreeShapesTriggerProcess", &StrikeController::spawnThreeShapesTriggerProcess).Required();
    fields.Add("onEndShapesProcess", &StrikeController::onEndShapesProcess).Required();
    fields.Add("appearTillyProcess", &StrikeController::appearTillyProcess).Required();
    fields.Add("tillyAppearSoundProcess", &StrikeController::tillyAppearSoundProcess).Required();
    fields.Action("MoveToHidePosition", &StrikeController::MoveToHidePosition);
}

// The first deal fills three places with three shapes; with fewer the game could never begin.
void StrikeController::Check() const {
    if (spawnPositions.size() < kFirstDeal) throw std::runtime_error("spawnPositions: the hat needs three places");
    if (shapes.size() < kFirstDeal) throw std::runtime_error("shapes: the hat needs at least three shapes");
    if (std::ranges::any_of(spawnPositions, [](const Ref<ShapeSpawnPosition>& place) { return !place; })) {
        throw std::runtime_error("spawnPositions lists an empty place");
    }
    if (std::ranges::any_of(shapes, [](const Ref<ShapeController>& shape) { return !shape; })) {
        throw std::runtime_error("shapes lists an empty shape");
    }
}

void StrikeController::OnCreate() {
    // Deals take the front of the list, so this one shuffle settles the order of the whole game.
    ListExtension::Shuffle(shapes);
    spawnThreeShapesTriggerProcess->ProcessCompleted.Subscribe(Owner(this), [this] {
        // The same trigger serves both ends of the game: with shapes left it deals, and with none
        // left it brings Tilly.
        if (!shapes.empty()) {
            Launch(DealFirstShapes());
            return;
        }
        tillyAppearSoundProcess->StartProcess();
        appearTillyProcess->StartProcess();
    });
    moveToHatProcess->ProcessCompleted.Subscribe(Owner(this), [this] { OnHatReached(); });
    doMiracleEndProcess->ProcessCompleted.Subscribe(Owner(this), [this] { OnMiracleDone(); });
    for (const Ref<ShapeSpawnPosition>& place : spawnPositions) {
        place->OnFree.Subscribe(Owner(this), [this](ShapeSpawnPosition&) { OnPlaceFree(); });
    }
}

Routine StrikeController::DealFirstShapes() {
    for (int i = 0; i < kFirstDeal && !shapes.empty(); ++i) {
        ShapeSpawnPosition& place = *spawnPositions[i];
        Ref<ShapeController> shape = shapes.front();
        shape->DoSpawn(&place.object());
        place.SetShape(&shape->DraggableElement());
        // The shape leaves the list before the pause, so a place freed in the meantime sees only
        // the shapes still to deal.
        shapes.erase(shapes.begin());
        co_await Seconds(kFirstDealSeconds);
    }
}

void StrikeController::OnPlaceFree() {
    ++requestedShapes;
    if (!shapes.empty()) {
        CallHat();
    } else if (requestedShapes == static_cast<int>(spawnPositions.size())) {
        // Requests are no longer served once the shapes are gone, so the count climbs to the
        // number of places. With three places and the last three shapes lying out, it goes 1, 2, 3
        // as they are put away, and the third ends the game.
        onEndShapesProcess->StartProcess();
        Prefs::Get().SetInt(World::Get().activeScene() + "Completed", 1);
    }
}

// A call while the hat is there, busy or on its way is only counted; the next on-hat check serves it.
void StrikeController::CallHat() {
    if (state == StrikeState::OnHat || state == StrikeState::Spawning || state == StrikeState::MovingToHat) return;
    // The way out is broken off first, or two moves would pull the hat in opposite directions.
    if (state == StrikeState::MovingToHidePosition) moveHidePositionProcess->StopProcess();
    moveToHatProcess->StartProcess();
    state = StrikeState::MovingToHat;
}

void StrikeController::OnHatReached() {
    state = StrikeState::OnHat;
    if (!shapes.empty() && requestedShapes > 0) {
        state = StrikeState::Spawning;
        // The request is taken off before the trick starts, so the look round after the trick does
        // not serve it twice. With two places waiting the count goes from 2 to 1, and the second
        // trick takes it to 0.
        --requestedShapes;
        doMiracleProcess->StartProcess();
    } else {
        MoveToHidePosition();
    }
}

// The trick throws the next shape onto the first free place, then the hat looks again for places waiting.
void StrikeController::OnMiracleDone() {
    state = StrikeState::OnHat;
    const auto free = std::ranges::find_if(spawnPositions,
                                           [](const Ref<ShapeSpawnPosition>& place) { return !place->CurrentShape(); });
    // Several places may be free at once; the first in the list is filled, whichever was emptied
    // first.
    if (free != spawnPositions.end() && !shapes.empty()) Deal(**free);
    OnHatReached();
}

void StrikeController::Deal(ShapeSpawnPosition& place) {
    Ref<ShapeController> shape = shapes.front();
    place.SetShape(&shape->DraggableElement());
    shape->DoSpawn(&place.object());
    // Only now may the front be removed: until here the list is what the next deal reads, and the
    // local reference carries the shape on.
    shapes.erase(shapes.begin());
}

void StrikeController::MoveToHidePosition() {
    state = StrikeState::MovingToHidePosition;
    // No completion of this move is listened for in this class, so the state stays at
    // MovingToHidePosition, even with the hat gone, until the next call.
    moveHidePositionProcess->StartProcess();
}

}  // namespace Quillo
