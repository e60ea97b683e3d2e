/*
 * Runs a loading game in rounds: the vessels sail in, a picture is drawn at random, and a big and
 * a small copy of it go to the shelf to be dragged aboard. Routines carry the timing, with waits
 * matched to the tweens that run beside them. The drag system reports placements to
 * CheckForIterationComplete, which starts another round while itemIndexes has entries and
 * otherwise moves the shelf aside and sends the vessels off. itemIndexes and
 * correctPlacementCounter hold the progress, while loopHornSound and isHornPlaying are shared
 * between the horn's loop and the methods that sound a last blast.
 */
#include "games/Game19/Game19Controller.h"

#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/time/Tweens.h"
#include "games/Game19/Game19DragAndDrop.h"
#include "games/Game19/Game19ShipAnimation.h"

using namespace engine;
using Quillo::Game19ShipAnimation;

namespace {

const Vec3 kMakeAt{0, -100, 0};          // out of sight, until the shelf takes the copy
constexpr float kColliderGrowth = 1.5f;  // the small copy is easier to grab than it looks
constexpr float kColliderDelay = 0.1f;
constexpr float kSpawnSoundDelay = 0.5f;
constexpr float kShelfDelay = 1;
constexpr float kNextRoundDelay = 0.5f;
constexpr float kShelfOutSeconds = 1;
constexpr float kHornPause = 10;

}  // namespace

ENGINE_COMPONENT(Game19Controller, "Game19Controller");

// spawnSound and _shipSmoke are not required, since PlaySound and Honk test them for null before
// use.
void Game19Controller::Describe(Fields<Game19Controller>& fields) {
    fields.Add("shipSound", &Game19Controller::shipSound).Required();
    fields.Add("spawnSound", &Game19Controller::spawnSound);
    fields.Add("sprites", &Game19Controller::sprites);
    fields.Add("finalPositionsBig", &Game19Controller::finalPositionsBig);
    fields.Add("finalOrderLayersBig", &Game19Controller::finalOrderLayersBig);
    fields.Add("finalPositionsSmall", &Game19Controller::finalPositionsSmall);
    fields.Add("finalOrderLayersSmall", &Game19Controller::finalOrderLayersSmall);
    fields.Add("game19ShelfController", &Game19Controller::game19ShelfController).Required();
    fields.Add("dropAreaBig", &Game19Controller::dropAreaBig).Required();
    fields.Add("dropAreaSmall", &Game19Controller::dropAreaSmall).Required();
    fields.Add("bigItemInitScaleValue", &Game19Controller::bigItemInitScaleValue);
    fields.Add("smallItemInitScaleValue", &Game19Controller::smallItemInitScaleValue);
    fields.Add("packsEndProcesses", &Game19Controller::packsEndProcesses).Required();
    fields.Add("game19DragAndDrop", &Game19Controller::game19DragAndDrop).Required();
    fields.Add("hintManager", &Game19Controller::hintManager).Required();
    fields.Add("sceneObjects", &Game19Controller::sceneObjects).Required();
    fields.Add("departurePosition", &Game19Controller::departurePosition);
    fields.Add("objectArriveDepartDuration", &Game19Controller::objectArriveDepartDuration);
    fields.Add("shipAnimation", &Game19Controller::shipAnimation).Required();
    fields.Add("boatAnimation", &Game19Controller::boatAnimation).Required();
    fields.Add("_shipSmoke", &Game19Controller::_shipSmoke);
    fields.Add("_stop", &Game19Controller::_stop);
    fields.Add("_move", &Game19Controller::_move);
}

void Game19Controller::Check() const {
    // The first round draws a picture without testing for an empty list, so at least one must be
    // there.
    if (sprites.empty()) throw std::runtime_error("needs at least one picture in sprites");
    // Rounds index these lists by the picture's number, so a shorter list would be read past its
    // end. With 5 pictures, 4 layers are refused, while 6 pass and the last one goes unread.
    const auto needs = [&](std::size_t count, const char* what) {
        if (count < sprites.size()) {
            throw std::runtime_error(fmt::format("has {} pictures but only {} {}", sprites.size(), count, what));
        }
    };
    needs(finalPositionsBig.size(), "finalPositionsBig");
    needs(finalOrderLayersBig.size(), "finalOrderLayersBig");
    needs(finalPositionsSmall.size(), "finalPositionsSmall");
    needs(finalOrderLayersSmall.size(), "finalOrderLayersSmall");
    if (!dropAreaBig->parent() || !dropAreaSmall->parent()) {
        throw std::runtime_error("keeps boarded cargo under the drop areas' parents, so both need one");
    }
}

Routine Game19Controller::StartGame() {
    // Touches stay blocked until the first pair has been loaded onto the shelf, because
    // LaunchNewIteration is awaited below. Later rounds are started by DelayIteration and leave
    // this flag alone.
    game19DragAndDrop->isTouchBlocked = true;
    ShipArrive();
    // ShipArrive returns as soon as its tween has started, so the same duration is waited out here
    // and the first round begins with the vessels in place.
    co_await Seconds(objectArriveDepartDuration);
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i) itemIndexes.push_back(i);
    game19DragAndDrop->slots = {dropAreaBig, dropAreaSmall};
    co_await LaunchNewIteration();
    game19DragAndDrop->isTouchBlocked = false;
}

// Needs at least one entry in itemIndexes; CheckForIterationComplete tests for that before it asks
// for another round.
Routine Game19Controller::LaunchNewIteration() {
    // Erasing what was drawn keeps a picture from coming twice: with {0, 2, 3} left, a draw of 1
    // picks picture 2 and leaves {0, 3}.
    const auto drawn = itemIndexes.begin() + Random::Get().Int(0, static_cast<int>(itemIndexes.size()));
    const int index = *drawn;
    itemIndexes.erase(drawn);
    Object& round = Object::Create("Iteration-" + sprites[index]->name(), &object());

    Element& big = CreateDraggableObject(index, round, bigItemInitScaleValue);
    big.object().name += "-big";
    big.slotObjects.emplace_back(dropAreaBig);
    big.finalPositionTransform = finalPositionsBig[index];
    big.initScale = bigItemInitScaleValue;
    big.finalScaleValue = finalPositionsBig[index]->scale.x;
    big.putInPlaceSortingLayer = finalOrderLayersBig[index];
    // Runs later, when the copy is placed, so it holds Refs and tests them in case an object has
    // gone by then. Under the drop area's parent, the copy follows that parent's movements from
    // then on.
    big.actionWhenPlaced = [ship = shipAnimation, item = Ref<Element>(big), deck = Ref<Object>(dropAreaBig->parent())] {
        if (ship) ship->ShiftDown();
        if (item && deck) PlaceUnderFinalPositionParent(*item, *deck);
    };

    Element& small = CreateDraggableObject(index, round, smallItemInitScaleValue);
    small.object().name += "-small";
    small.slotObjects.emplace_back(dropAreaSmall);
    small.finalPositionTransform = finalPositionsSmall[index];
    small.initScale = smallItemInitScaleValue;
    small.finalScaleValue = finalPositionsSmall[index]->scale.x;
    small.putInPlaceSortingLayer = finalOrderLayersSmall[index];
    small.actionWhenPlaced = [boat = boatAnimation, item = Ref<Element>(small),
                              deck = Ref<Object>(dropAreaSmall->parent())] {
        if (boat) boat->ShiftDown();
        if (item && deck) PlaceUnderFinalPositionParent(*item, *deck);
    };
    itemBigObject = big;
    itemSmallObject = small;

    // Both routines run beside this one, their delays counted from here, while the shelf takes the
    // copies in.
    Start(DelayIncreasingColliderSize(small));
    Start(DelayPlaySound());
    co_await NextFrame();
    co_await game19ShelfController->LoadScaleInItems({itemBigObject, itemSmallObject}, kShelfDelay);
    // The loading is awaited first, so the hint chooses from a shelf that already has the new
    // pair.
    StartHint();
}

// Builds what the two copies have in common and leaves the slot, the final place and the placing
// action to the caller. The reference stays valid only while the element lives, so code that runs
// later keeps a Ref instead.
Game19Controller::Element& Game19Controller::CreateDraggableObject(int itemIndex, Object& iterationParent,
                                                                   float initScale) {
    const std::shared_ptr<Picture>& picture = sprites[itemIndex];
    Object& made = Object::Create(picture->name());
    made.SetPosition(kMakeAt);
    made.scale = Vec3(initScale);
    // With true the copy keeps its world position, so it stays at kMakeAt wherever the parent
    // stands.
    made.SetParent(&iterationParent, true);
    Sprite& sprite = made.Add<Sprite>();
    sprite.picture = picture;
    Element& element = made.Add<Element>();
    element.spriteRenderer = sprite;
    return element;
}

Routine Game19Controller::DelayIncreasingColliderSize(Ref<Element> itemSmallObject) {
    co_await Seconds(kColliderDelay);
    // The copy may have been destroyed during the wait.
    if (!itemSmallObject) co_return;
    if (BoxCollider* collider = itemSmallObject->object().Get<BoxCollider>()) {
        // Worked out from the sprite and not from the collider's present size: a sprite of 2 by 1
        // gets a box of 3 by 1.5.
        collider->size = kColliderGrowth * itemSmallObject->sprite().size();
    }
}

Routine Game19Controller::DelayPlaySound() {
    co_await Seconds(kSpawnSoundDelay);
    PlaySound(spawnSound);
}

void Game19Controller::CheckForIterationComplete() {
    // A round has two copies, so its first placement stops here. With 3 pictures, the second and
    // fourth placements start a new round and the sixth ends the game.
    if (++correctPlacementCounter < 2) return;
    // A picture leaves itemIndexes when its round begins, so an empty list means that the last
    // round has just been completed.
    if (itemIndexes.empty()) {
        Start(EndGameActions());
        return;
    }
    correctPlacementCounter = 0;
    Start(DelayIteration());
}

Routine Game19Controller::DelayIteration() {
    co_await Seconds(kNextRoundDelay);
    Start(LaunchNewIteration());
}

Routine Game19Controller::EndGameActions() {
    Object& shelf = game19ShelfController->object();
    // Half the view's width, and the shelf's own beyond it.
    const float aside = Camera::Main()->aspect() * Camera::kUsualHalfHeight + game19ShelfController->GetVisibleWidth();
    tween::MoveX(shelf, aside, kShelfOutSeconds);
    // As long as the shelf's tween, so the vessels set off once the shelf is out of the way.
    co_await Seconds(kShelfOutSeconds);
    ShipDepart();
    // Started right after the departure tween, without waiting for it: the end process begins
    // while the vessels are still sailing.
    Start(FinishGame());
}

Routine Game19Controller::FinishGame() {
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

void Game19Controller::ShipArrive() {
    Start(LoopShipHornSound());
    tween::Move(*sceneObjects, Vec3(0), objectArriveDepartDuration).Eased(_stop);
}

void Game19Controller::ShipDepart() {
    // A blast that is still sounding serves as the farewell, so no second one is laid over it.
    if (!isHornPlaying) {
        // The horn loop is in its pause at this point; it sees the cleared flag when the pause
        // ends and stops without another blast.
        loopHornSound = false;
        Honk();
    }
    tween::Move(*sceneObjects, departurePosition, objectArriveDepartDuration).Eased(_move);
}

void Game19Controller::PlayFinalHorn() {
    if (isHornPlaying) return;
    loopHornSound = false;
    Honk();
}

void Game19Controller::Honk() {
    PlaySound(shipSound);
    if (_shipSmoke) _shipSmoke->Play();
}

// Repeats the horn with a pause after each blast, so a clip of 3 seconds sounds every 13.
// isHornPlaying is true just for the clip's length, and loopHornSound is tested only after the
// pause, so clearing it does not cut a blast short.
Routine Game19Controller::LoopShipHornSound() {
    loopHornSound = true;
    while (loopHornSound) {
        isHornPlaying = true;
        Honk();
        co_await Seconds(shipSound->seconds);
        isHornPlaying = false;
        co_await Seconds(kHornPause);
    }
}

void Game19Controller::StartHint() {
    hintManager->ChooseToShowDragHint(game19ShelfController->shelfChilds);
}

void Game19Controller::StopHint() {
    hintManager->StopHint();
}

// Hands out the shelf's own list, not a copy, so it changes with the shelf and must not outlive
// it.
const CommonDragAndDropSystem::ElementList& Game19Controller::GetListOfItemsToHint() const {
    return game19ShelfController->shelfChilds;
}

void Game19Controller::PlaceUnderFinalPositionParent(Element& draggableElement, Object& newParent) {
    draggableElement.object().SetParent(&newParent, true);
}

// A missing clip is logged and skipped, so an unset sound does not stop a round.
void Game19Controller::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    if (audioClip) {
        Sounds::Get().PlaySound(audioClip);
    } else {
        LogWarning("AUDIO CLIP IS NULL");
    }
}
