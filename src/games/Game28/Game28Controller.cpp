/*
 * Runs the game as a chain of routines. StartGame lists the pictures, and NewIteration draws one,
 * shows the places through PrepareSlots and brings the groups down through PrepareItems. Play then
 * waits for two calls of CheckForComplete; the second starts EndIteration, which leads to the next
 * round or, with no index left, to FinishGame. Two dictionaries tie each count to its side, and
 * they must be filled before PrepareItems looks them up. Touch stays blocked from the start of
 * NewIteration until the groups hang in place.
 */
#include "games/Game28/Game28Controller.h"

#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/time/Tweens.h"
#include "gameplay/CommonDragAndDropSystem/MultipleItemsHolder.h"
#include "games/Game28/Game28DragAndDrop.h"

namespace Quillo {

using namespace engine;
using CommonDragAndDropSystem::MultipleItemsHolder;

namespace {

constexpr int kGroups = 2;
// The highest number in `kCounts`. The two change together, since Check wants exactly this many
// slot holders on each side.
constexpr int kMostPlaces = 3;
constexpr int kPlacedOrder = 5;
constexpr float kClearAfter = 1;  // seconds from the second placement, once the copies have landed

/// The counts of each round picture, by its object name.
const std::map<std::string, glm::ivec2, std::less<>> kCounts = {
    {"apple", {2, 3}}, {"pencil", {2, 3}}, {"flower", {2, 3}},  {"cup", {2, 3}},
    {"ball", {1, 2}},  {"cake", {1, 2}},   {"balloon", {1, 2}}, {"boot", {1, 2}},
    {"donut", {1, 3}}, {"carrot", {1, 3}}, {"book", {1, 3}},    {"candy", {1, 3}},
};

// The match is case sensitive: an area named with "left" counts as the right side.
bool IsLeft(const Object& dropArea) {
    return dropArea.name.find("Left") != std::string::npos;
}

// A holder set on the group wins over one found on its object; Check demands that at least one of
// them exists.
MultipleItemsHolder& HolderOf(const Game28Controller::Element& group) {
    return group.multipleItemsHolder ? *group.multipleItemsHolder : group.object().Require<MultipleItemsHolder>();
}

}  // namespace

ENGINE_COMPONENT(Game28Controller, "Game28Controller");

void Game28Controller::Describe(Fields<Game28Controller>& fields) {
    fields.Add("draggableItems", &Game28Controller::draggableItems);
    fields.Add("dataObjects", &Game28Controller::dataObjects);
    fields.Add("game28DragAndDrop", &Game28Controller::game28DragAndDrop).Required();
    fields.Add("slotSprites", &Game28Controller::slotSprites);
    fields.Add("itemTemplates", &Game28Controller::itemTemplates);
    fields.Add("packsEndProcesses", &Game28Controller::packsEndProcesses).Required();
    fields.Add("hintManager", &Game28Controller::hintManager).Required();
    fields.Add("initPositions", &Game28Controller::initPositions);
    fields.Add("screenHeight", &Game28Controller::screenHeight);
    fields.Add("paddingTop", &Game28Controller::paddingTop);
    fields.Add("itemsAppearDuration", &Game28Controller::itemsAppearDuration);
    fields.Add("itemsAppearEase", &Game28Controller::itemsAppearEase);
    fields.Add("itemsDisappearDuration", &Game28Controller::itemsDisappearDuration);
    fields.Add("itemsDisappearEase", &Game28Controller::itemsDisappearEase);
    fields.Add("shelfShowSound", &Game28Controller::shelfShowSound);
    fields.Add("spawnSound", &Game28Controller::spawnSound);
    fields.Add("hideSound", &Game28Controller::hideSound);
    fields.Add("itemSpawnDuration", &Game28Controller::itemSpawnDuration);
    fields.Add("itemSpawnDelay", &Game28Controller::itemSpawnDelay);
    fields.Add("spawnEase", &Game28Controller::spawnEase);
}

// The routines index these lists without testing their sizes, so a set-up that does not fit is
// refused here, with a message that tells what is wrong.
void Game28Controller::Check() const {
    if (itemTemplates.empty()) throw std::runtime_error("needs at least one picture in itemTemplates");
    for (const Ref<Sprite>& picture : itemTemplates) {
        // An unknown name gives (0, 0), and a count of 0 would make PrepareSlots read entry −1 of
        // `slotsList`.
        if (GetNumberOfObjects(picture->object().name) == glm::ivec2(0)) {
            throw std::runtime_error(
                fmt::format("has a round picture named \"{}\", a name with no counts", picture->object().name));
        }
    }
    if (slotSprites.size() != itemTemplates.size()) {
        throw std::runtime_error(fmt::format("has {} round pictures but {} slotSprites; each needs one",
                                             itemTemplates.size(), slotSprites.size()));
    }
    if (draggableItems.size() != kGroups || initPositions.size() != kGroups) {
        throw std::runtime_error(fmt::format("needs two groups and two initPositions, not {} and {}",
                                             draggableItems.size(), initPositions.size()));
    }
    for (const Ref<Element>& group : draggableItems) {
        if (!group->multipleItemsHolder && !group->object().Get<MultipleItemsHolder>()) {
            throw std::runtime_error(group->object().name + " carries no MultipleItemsHolder");
        }
    }
    if (dataObjects.size() != kGroups) {
        throw std::runtime_error(fmt::format("needs two sides in dataObjects, not {}", dataObjects.size()));
    }
    if (!IsLeft(*dataObjects[0].dropArea) || IsLeft(*dataObjects[1].dropArea)) {
        throw std::runtime_error("needs the left side's drop area, and only that one, to have \"Left\" in its name");
    }
    for (const Game28DataObject& side : dataObjects) {
        if (side.slotsList.size() != kMostPlaces) {
            throw std::runtime_error(fmt::format("side {} has {} slot holders, not one for each of 1, 2 and 3",
                                                 side.dropArea->name, side.slotsList.size()));
        }
        // PrepareSlots takes entry count − 1, so for a count of 3 it reads entry 2, which must
        // offer exactly three places, one for each copy.
        for (int count = 1; count <= kMostPlaces; ++count) {
            if (side.slotsList[count - 1].slots.size() != static_cast<std::size_t>(count)) {
                throw std::runtime_error(fmt::format("side {}: the holder for {} has {} slots", side.dropArea->name,
                                                     count, side.slotsList[count - 1].slots.size()));
            }
        }
    }
}

void Game28Controller::OnStart() {
    Start(StartGame());
}

glm::ivec2 Game28Controller::GetNumberOfObjects(const std::string& objectKey) {
    const auto found = kCounts.find(objectKey);
    return found == kCounts.end() ? glm::ivec2(0) : found->second;
}

Routine Game28Controller::StartGame() {
    iterationIndexes.clear();
    for (int i = 0; i < static_cast<int>(itemTemplates.size()); ++i) iterationIndexes.push_back(i);
    itemsComplete = 0;
    co_await NextFrame();
    game28DragAndDrop->slots = {dataObjects[0].dropArea, dataObjects[1].dropArea};
    Start(NewIteration());
}

Routine Game28Controller::NewIteration() {
    // Without this, a round of 2 and 3 followed by one of 1 and 2 would leave the old entry for 3
    // behind.
    dropAreasDictionary.clear();
    dataDictionary.clear();
    game28DragAndDrop->isTouchBlocked = true;
    for (const Ref<Element>& group : draggableItems) group->SetAsNotInstalled();
    itemsComplete = 0;
    MoveItemsToInitPositions();
    // Drawn indexes are not put back, so each picture plays once. With 0, 2 and 5 left, a draw of
    // 1 picks index 2 and leaves 0 and 5. The list is not empty here, as Check demands a picture
    // and EndIteration starts a round only while an index is left.
    const auto drawn = iterationIndexes.begin() + Random::Get().Int(0, static_cast<int>(iterationIndexes.size()));
    // The index is copied out first, because erasing makes the iterator invalid.
    currentIterationIndex = *drawn;
    iterationIndexes.erase(drawn);
    co_await NextFrame();

    co_await PrepareSlots();
    game28DragAndDrop->isTouchBlocked = false;
    StartHint();
}

Routine Game28Controller::PrepareSlots() {
    const std::shared_ptr<Picture> slotPicture = slotSprites[currentIterationIndex];
    Sprite& roundPicture = *itemTemplates[currentIterationIndex];
    // Decides which side gets the larger count. For a cake, with counts (1, 2), the left side has
    // 1 place, or 2 when swapped.
    const bool swapped = Random::Get().Int(0, 2) == 1;
    const glm::ivec2 counts = GetNumberOfObjects(roundPicture.object().name);
    const int leftCount = swapped ? counts.y : counts.x;
    const int rightCount = swapped ? counts.x : counts.y;

    // This pointer and those in `dataDictionary` lead into `dataObjects`, so that list must not be
    // resized during a round.
    currentLeftSlots = &dataObjects[0].slotsList[leftCount - 1];
    co_await SpawnSlots(0, leftCount);
    co_await SpawnSlots(*currentLeftSlots, slotPicture);
    dataDictionary[leftCount] = &dataObjects[0];

    currentRightSlots = &dataObjects[1].slotsList[rightCount - 1];
    co_await SpawnSlots(1, rightCount);
    co_await SpawnSlots(*currentRightSlots, slotPicture);
    dataDictionary[rightCount] = &dataObjects[1];

    // The counts go on in their unswapped order, as PrepareItems makes a draw of its own.
    co_await PrepareItems(roundPicture, counts);
}

Routine Game28Controller::SpawnSlots(int sideIndex, int slotsCount) {
    // The count is the key, so a round's two counts must differ or the second side would replace
    // the first. Every row of `kCounts` keeps to this.
    dropAreasDictionary[slotsCount] = dataObjects[sideIndex].dropArea;
    co_await NextFrame();
}

// Places grow one after another and the number comes last. With the default times, three places
// take 3 × 0.2 + 0.5 = 1.1 seconds, and the caller waits for all of it before the next side
// begins.
Routine Game28Controller::SpawnSlots(const Game28SlotHolder& slotObject, std::shared_ptr<Picture> sprite) {
    for (const Ref<Sprite>& slot : slotObject.slots) {
        slot->picture = sprite;
        tween::Scale(slot->object(), 1.f, itemSpawnDuration).Eased(spawnEase);
        PlaySound(spawnSound, 0);
        co_await Seconds(itemSpawnDelay);
    }
    PlaySound(spawnSound, 0);
    tween::Scale(slotObject.numberRenderer->object(), 1.f, itemSpawnDuration).Eased(spawnEase);
    co_await Seconds(itemSpawnDuration);
}

Routine Game28Controller::PrepareItems(Sprite& itemTemplate, glm::ivec2 vector2Int) {
    const float height = itemTemplate.bounds().size().y;
    // Drawn apart from the sides' swap, so a group's position at the top does not give away its
    // side. With (1, 3) swapped, group 0 gets 3 copies and the drop area stored under 3.
    const bool swapped = Random::Get().Int(0, 2) == 1;
    const int countsOfGroups[kGroups] = {swapped ? vector2Int.y : vector2Int.x, swapped ? vector2Int.x : vector2Int.y};
    for (int i = 0; i < kGroups; ++i) {
        Element& group = *draggableItems[i];
        const int count = countsOfGroups[i];
        InitDraggableElement(group, *dropAreasDictionary.at(count));
        MultipleItemsHolder& holder = HolderOf(group);
        holder.SpawnItems(itemTemplate, count);
        holder.childPositions = dataDictionary.at(count)->GetSlotTransforms(count);
    }

    PlaySound(shelfShowSound, 0);
    // Takes y = 0 as the middle of the screen and leaves `paddingTop` between its upper edge and
    // the picture. With the defaults and a picture 2 units high, this is 5.4 − 0.4 − 1 = 4.
    const float restY = screenHeight / 2 - paddingTop - height / 2;
    for (const Ref<Element>& group : draggableItems) {
        tween::MoveY(group->object(), restY, itemsAppearDuration).Eased(itemsAppearEase);
    }
    co_await Seconds(itemsAppearDuration);
    // The place to return to is read after the slide's full duration, so that it is the resting
    // place and not a point on the way down.
    for (const Ref<Element>& group : draggableItems) group->SetInitPosition(group->transform().position());
    co_await NextFrame();
}

void Game28Controller::InitDraggableElement(Element& commonDraggableElement, Object& dropArea) {
    // Only x is read, so a group's scale is taken to be the same on both axes. Using it as the
    // final scale too means that placing asks for no change of size.
    commonDraggableElement.initScale = commonDraggableElement.transform().scale.x;
    commonDraggableElement.finalScaleValue = commonDraggableElement.initScale;
    commonDraggableElement.putInPlaceSortingLayer = kPlacedOrder;
    commonDraggableElement.slotObjects = {dropArea};
    // Groups are remembered by the side they belong to, not by where they hang, so EndIteration
    // can pair each with that side's slot holder.
    if (IsLeft(dropArea)) {
        currentItemsLeft = commonDraggableElement;
    } else {
        currentItemsRight = commonDraggableElement;
    }
}

// PrepareItems later moves only y, so the x set here is also where each group hangs.
void Game28Controller::MoveItemsToInitPositions() {
    for (int i = 0; i < kGroups; ++i) draggableItems[i]->object().SetPosition(initPositions[i]->position());
}

void Game28Controller::CheckForComplete() {
    // Each placement must be reported once, since only the number of calls is counted.
    // NewIteration sets it back to 0.
    if (++itemsComplete >= kGroups) Start(EndIteration());
}

Routine Game28Controller::EndIteration() {
    co_await Seconds(kClearAfter);
    co_await HideItemChilds(currentItemsLeft, currentLeftSlots);
    co_await HideItemChilds(currentItemsRight, currentRightSlots);
    if (!iterationIndexes.empty()) {
        Start(NewIteration());
    } else {
        Start(FinishGame());
    }
}

// Shrinks the group's active children one by one, then the side's number. Inactive children are
// skipped and cost neither a sound nor a delay.
Routine Game28Controller::HideItemChilds(Ref<Element> item, const Game28SlotHolder* slot) {
    for (const auto& child : item->object().children()) {
        if (!child->activeSelf()) continue;
        tween::Scale(*child, 0.f, itemSpawnDuration).Eased(Ease::Linear);
        PlaySound(hideSound, 0);
        co_await Seconds(itemSpawnDelay);
    }
    PlaySound(hideSound, 0);
    tween::Scale(slot->numberRenderer->object(), 0.f, itemSpawnDuration).Eased(Ease::Linear);
    co_await Seconds(itemSpawnDuration);
    // Switched off only after the last shrink has had its full time, so no child disappears
    // halfway.
    for (const auto& child : item->object().children()) child->SetActive(false);
    HolderOf(*item).HideChildItems(itemsDisappearDuration, itemsDisappearEase);
}

Routine Game28Controller::FinishGame() {
    co_await NextFrame();
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

void Game28Controller::StartHint() {
    hintManager->ChooseToShowDragHint(draggableItems);
}

void Game28Controller::StopHint() {
    hintManager->StopHint();
}

void Game28Controller::PlaySound(std::shared_ptr<Clip> audioClip, float delay) {
    Start(PlaySoundRoutine(std::move(audioClip), delay));
}

Routine Game28Controller::PlaySoundRoutine(std::shared_ptr<Clip> audioClip, float delay) {
    // A delay of 0 skips the wait altogether.
    if (delay > 0) co_await Seconds(delay);
    // A clip that is not set costs only a warning, and the round goes on without the sound.
    if (audioClip) {
        Sounds::Get().PlaySound(audioClip);
    } else {
        LogWarning("AUDIO CLIP IS NULL");
    }
}

}  // namespace Quillo
