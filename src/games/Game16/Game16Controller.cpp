/*
 * Plays one round for each kind of item, in random order. LaunchNewIteration draws a kind not yet
 * played, makes one item for each box above its place, and MoveParent slides all three down
 * together. Placements reported by Game16DragAndDrop are counted in CheckForIterationComplete,
 * which starts the next round or, with no kinds left, FinishGame. The index of a kind selects both
 * the picture and the resting place in the box, so those lists must keep the same order.
 */
#include "games/Game16/Game16Controller.h"

#include <numeric>

#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/time/Tweens.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"
#include "games/Game16/Game16BoxController.h"
#include "games/Game16/Game16DragAndDrop.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;

namespace {

constexpr float kMadeAtX = 100;  // out of sight, until the item is put in its place
constexpr float kMoveVolume = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFinishSeconds = 1;

struct Kind {
    const char* word;
    int order;  // once placed
    float gap;  // between the three items, in world units
};
// Tested in this order, so that the first word a name holds decides.
constexpr Kind kKindTable[] = {
    {"notepad", 1, 1}, {"scissors", 2, 1}, {"pencil", 3, 2}, {"paint", 4, 1.8f}, {"brush", 5, 1}};

// Matches any part of the name, with case counting. "paintbrush" holds two of the words and is
// taken as paint, which stands before brush in the table. A name with none of the words gives
// null, and both callers then fall back to 1.
const Kind* KindOf(const std::string& itemName) {
    for (const Kind& kind : kKindTable) {
        if (itemName.find(kind.word) != std::string::npos) return &kind;
    }
    return nullptr;
}

}  // namespace

ENGINE_COMPONENT(Game16Controller, "Game16Controller");

void Game16Controller::Describe(Fields<Game16Controller>& fields) {
    fields.Add("iterationObjects", &Game16Controller::iterationObjects);
    fields.Add("slots", &Game16Controller::slots);
    fields.Add("_moveSound", &Game16Controller::_moveSound);
    fields.Add("spaceBetweenItems", &Game16Controller::spaceBetweenItems);
    fields.Add("paddingTop", &Game16Controller::paddingTop);
    fields.Add("itemInitScale", &Game16Controller::itemInitScale);
    fields.Add("itemFinalScale", &Game16Controller::itemFinalScale);
    fields.Add("screenHeight", &Game16Controller::screenHeight);
    fields.Add("packsEndProcesses", &Game16Controller::packsEndProcesses).Required();
    fields.Add("game16DragAndDrop", &Game16Controller::game16DragAndDrop).Required();
    fields.Add("hintManager", &Game16Controller::hintManager).Required();
    fields.Add("_delayBetweenIterations", &Game16Controller::_delayBetweenIterations);
    fields.Add("_upperPosition", &Game16Controller::_upperPosition);
}

void Game16Controller::Check() const {
    if (iterationObjects.size() != kBoxes) {
        throw std::runtime_error(
            fmt::format("iterationObjects needs {} boxes, not {}", kBoxes, iterationObjects.size()));
    }
    for (size_t box = 0; box < iterationObjects.size(); ++box) {
        const Game16IterationObject& entry = iterationObjects[box];
        if (entry.iterationSprites.size() != kKinds) {
            throw std::runtime_error(fmt::format("iterationObjects[{}] needs {} iterationSprites, not {}", box, kKinds,
                                                 entry.iterationSprites.size()));
        }
        if (entry.targetBox->finalPositions.size() != kKinds) {
            throw std::runtime_error(fmt::format("the box of iterationObjects[{}] needs {} finalPositions, not {}", box,
                                                 kKinds, entry.targetBox->finalPositions.size()));
        }
        // OnStart hands slots to the drag and drop as its list of targets, so an item's drop area
        // has to be among them.
        if (std::ranges::find(slots, entry.dropArea) == slots.end()) {
            throw std::runtime_error(fmt::format("the dropArea of iterationObjects[{}] is not among the slots", box));
        }
    }
}

void Game16Controller::OnStart() {
    itemIndexes.resize(kKinds);
    // Fills the list with the kinds 0 to 4; each round takes one out.
    std::iota(itemIndexes.begin(), itemIndexes.end(), 0);
    counterCorrect = 0;
    Start(LaunchNewIteration(0));
    game16DragAndDrop->UpdateSlotList(slots);
}

void Game16Controller::StartHint() {
    hintManager->ChooseToShowDragHint(currentItems);
}

void Game16Controller::StopHint() {
    hintManager->StopHint();
}

void Game16Controller::CheckForIterationComplete() {
    // The first two placements return here and the third goes on. The count is set back to 0 by
    // the next round, not here.
    if (++counterCorrect < kBoxes) return;
    if (itemIndexes.empty()) {
        Start(FinishGame());
    } else {
        Start(LaunchNewIteration(_delayBetweenIterations));
    }
}

// Only looks the number up; LaunchNewIteration stores it in the item.
int Game16Controller::SetLayer(const std::string& itemName) {
    if (const Kind* kind = KindOf(itemName)) return kind->order;
    LogWarning("OBJECT LAYER NOT FOUND, SET 1");
    return 1;
}

float Game16Controller::GetSpacingBetweenItems(const std::string& itemName) {
    const Kind* kind = KindOf(itemName);
    return kind ? kind->gap : 1;
}

// Works out places _upperPosition above the resting ones, because the slide takes that much off
// again. With the default fields and a sample 2 by 2, y is 5 + 5.4 - 0.4 - 1 = 9 and the places
// are at x -3, 0 and 3. After the slide y is 4, which puts the items' tops at 5, 0.4 below the
// screen edge at 5.4.
std::array<Vec3, Game16Controller::kBoxes> Game16Controller::GetItemPositions(
    int, const CommonDraggableElement& itemSample) {
    const Vec2 size = itemSample.sprite().bounds().size();
    const float y = _upperPosition + screenHeight / 2 - paddingTop - size.y / 2;
    const float x = spaceBetweenItems + size.x;
    return {Vec3(-x, y, 0), Vec3(0, y, 0), Vec3(x, y, 0)};
}

Routine Game16Controller::LaunchNewIteration(float delay) {
    co_await Seconds(delay);
    currentItems.clear();
    co_await NextFrame();

    counterCorrect = 0;
    // The list must not be empty here. OnStart fills it first, and CheckForIterationComplete goes
    // to FinishGame once it has run out.
    const auto drawn = itemIndexes.begin() + Random::Get().Int(0, static_cast<int>(itemIndexes.size()));
    const int kind = *drawn;
    // The kind is read before this, as erasing makes the iterator invalid.
    itemIndexes.erase(drawn);

    // One parent for the round's items lets a single tween move them all. The name follows the
    // kind, not the order of play: kind 0 gives "Iteration-1" whenever it is drawn.
    Object& round = Object::Create(fmt::format("Iteration-{}", kind + 1), &object());
    round.SetPosition(Vec3(0));
    std::vector<int> freePlaces{0, 1, 2};

    for (const Game16IterationObject& entry : iterationObjects) {
        const std::shared_ptr<Picture>& picture = entry.iterationSprites[kind];
        Object& item = Object::Create(picture->name(), &round);
        item.SetPosition(Vec3(kMadeAtX, 0, 0));
        item.Add<Sprite>().picture = picture;
        auto& element = item.Add<CommonDraggableElement>();
        item.scale = Vec3(itemInitScale);
        element.initScale = itemInitScale;
        element.finalScaleValue = itemFinalScale;
        element.putInPlaceSortingLayer = SetLayer(item.name);
        // The item's only slot is its own box's drop area, which is what ties it to that box.
        element.slotObjects.push_back(entry.dropArea);
        element.finalPositionTransform = entry.targetBox->finalPositions[kind];
        currentItems.emplace_back(&element);
        co_await NextFrame();
    }

    // Must come before GetItemPositions, which reads this field. It replaces whatever value the
    // scene gave.
    spaceBetweenItems = GetSpacingBetweenItems(currentItems.front()->object().name);
    const auto places = GetItemPositions(kBoxes, *currentItems.front());
    for (const Ref<CommonDraggableElement>& element : currentItems) {
        Object& item = element->object();
        item.scale = Vec3(0);
        // Draws without repeats, so the items' order does not follow the boxes'. If index 1 is
        // drawn twice from 0, 1, 2, the first item gets place 1, the second place 2, and the third
        // is left with place 0.
        const auto place = freePlaces.begin() + Random::Get().Int(0, static_cast<int>(freePlaces.size()));
        item.SetPosition(places[*place]);
        // Holds only until the slide ends, when MoveParent records the lower position.
        element->SetInitPosition(places[*place]);
        freePlaces.erase(place);
        tween::Scale(item, itemInitScale, 0).Eased(Ease::OutBack);
    }

    Start(MoveParent(round));
    co_await NextFrame();
    StartHint();
}

Routine Game16Controller::MoveParent(Ref<Object> parent) {
    game16DragAndDrop->isTouchBlocked = true;
    if (_moveSound) Sounds::Get().PlaySound(_moveSound, {.volume = kMoveVolume});
    // The parent stands at y 0, so with the default field it goes to -5 and takes the items along.
    // Their start positions can be recorded only at the end of the tween, and touches stay blocked
    // until then, so no item is dragged while its recorded position is still the upper one.
    tween::MoveY(*parent, parent->position().y - _upperPosition, kSlideSeconds).Eased(Ease::OutBack).Then(this, [this] {
        for (const Ref<CommonDraggableElement>& element : currentItems) {
            element->SetInitPosition(element->transform().position());
        }
        game16DragAndDrop->isTouchBlocked = false;
    });
    // Makes this function a coroutine, as it has nothing to wait for. The tween runs on after the
    // routine has ended.
    co_return;
}

// Leaves a pause of a second and a frame after the last placement before the end steps start.
Routine Game16Controller::FinishGame() {
    co_await Seconds(kFinishSeconds);
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}
