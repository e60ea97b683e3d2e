/*
 * Requests numbers one at a time and judges each element handed to it against the current one.
 * Outside pack mode the first request follows startGameTrigerProcess; in pack mode each coming
 * pack makes its own first request and sets the range of numbers. A right answer is recorded, and
 * the next request waits for that element's Handled event unless the pack has used up its
 * requests. Once enough numbers are recorded, a further request starts the completion steps
 * instead.
 */
#include "gameplay/GameSystems/TapSystem/TapSystemTargetDropArea.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

ENGINE_COMPONENT(Quillo::TapSystemTargetDropArea, "TapSystemTargetDropArea");

namespace Quillo {

using namespace engine;

void TapSystemTargetDropArea::Describe(Fields<TapSystemTargetDropArea>& fields) {
    fields.Add("correctProcesses", &TapSystemTargetDropArea::correctProcesses);
    fields.Add("incorrectProcesses", &TapSystemTargetDropArea::incorrectProcesses);
    fields.Add("requestedElementsCount", &TapSystemTargetDropArea::requestedElementsCount);
    fields.Add("icons", &TapSystemTargetDropArea::icons);
    fields.Add("iconImage", &TapSystemTargetDropArea::iconImage).Required();
    fields.Add("scaleProcess", &TapSystemTargetDropArea::scaleProcess).Required();
    fields.Add("onCompleteProcesses", &TapSystemTargetDropArea::onCompleteProcesses);
    fields.Add("_hintRack", &TapSystemTargetDropArea::_hintRack);
    fields.Add("beforeStartProcesses", &TapSystemTargetDropArea::beforeStartProcesses);
    fields.Add("startGameTrigerProcess", &TapSystemTargetDropArea::startGameTrigerProcess);
    fields.Add("setIdFromPack", &TapSystemTargetDropArea::setIdFromPack);
    fields.Add("respawner", &TapSystemTargetDropArea::respawner);
}

void TapSystemTargetDropArea::Check() const {
    if (requestedElementsCount < 1) throw std::runtime_error("requestedElementsCount: the game must ask for something");
    if (static_cast<int>(icons.size()) < requestedElementsCount) {
        throw std::runtime_error(
            fmt::format("icons: {} asked for, but only {} pictures", requestedElementsCount, icons.size()));
    }
    if (setIdFromPack && !respawner) throw std::runtime_error("respawner: pack mode needs the pack spawner");
    if (setIdFromPack) CheckEveryPackStartsWithANumber();
    if (!setIdFromPack && !startGameTrigerProcess) {
        throw std::runtime_error("startGameTrigerProcess: without pack mode it makes the first request");
    }
}

// Pack mode asks from the number of the item at the head of the pack as it comes. Where the packs or their items
// are shuffled, any of them may be at the head.
void TapSystemTargetDropArea::CheckEveryPackStartsWithANumber() const {
    const bool reordered =
        respawner->shuffleBetweenPacks || (respawner->shuffleSpawnPositions && respawner->saveSpawnOrder);
    // Empty packs and items are the respawner's own check to refuse.
    for (size_t i = 0; i < respawner->spawnPacks.size(); ++i) {
        if (!respawner->spawnPacks[i]) continue;
        const ItemsPack& pack = *respawner->spawnPacks[i];
        std::vector<Ref<DragAndDropSystem::DraggableElement>> heads;
        // Mixing between packs can put any item of any pack at this head, so all of them need a
        // number. Reordering inside a pack brings in only its own items, and with no reordering
        // just the front one matters.
        if (respawner->shuffleBetweenPacks) {
            for (const Ref<ItemsPack>& each : respawner->spawnPacks) {
                if (each) heads.insert(heads.end(), each->items.begin(), each->items.end());
            }
        } else if (reordered || pack.shuffle) {
            heads = pack.items;
        } else if (!pack.items.empty()) {
            heads = {pack.items.front()};
        }
        for (const auto& item : heads) {
            if (item && !item->object().Get<ISpecificItem>()) {
                throw std::runtime_error(fmt::format(
                    "setIdFromPack: {} can be the first item of {} (spawnPacks[{}] of the respawner) but has no number",
                    item->object().Path(), pack.object().Path(), i));
            }
        }
    }
}

void TapSystemTargetDropArea::OnStart() {
    if (setIdFromPack) {
        // Pack mode takes its cue from the respawner alone: it neither listens to
        // startGameTrigerProcess nor starts beforeStartProcesses.
        respawner->BeforePackSpawn.Subscribe(Owner(this), [this](ItemsPack& pack) { OnPackComing(pack); });
        return;
    }
    startGameTrigerProcess->ProcessCompleted.Subscribe(Owner(this), [this] { SetNewRequestedElement(); });
    StartAll(beforeStartProcesses);
}

void TapSystemTargetDropArea::OnPackComing(ItemsPack& pack) {
    currentPackSize = static_cast<int>(pack.items.size());
    const ISpecificItem* first = pack.items.empty() ? nullptr : pack.items.front()->object().Get<ISpecificItem>();
    if (!first) throw std::runtime_error(pack.object().Path() + ": its first item has no number");
    // Only the head's number is read, and the range is counted up from it: a head numbered 4 in a
    // pack of 3 gives the numbers 4 to 6. This happens before the pack's items come, so the icon
    // is already set when they appear.
    currentPackStartId = first->ID();
    SetNewRequestedElement();
}

bool TapSystemTargetDropArea::Delivered(int id) const {
    return std::ranges::find(droppedItems, id) != droppedItems.end();
}

bool TapSystemTargetDropArea::TryInteractWithElement(ISpecificItem& element) {
    if (element.ID() != currentRequestedElementId) {
        StartAll(incorrectProcesses);
        return false;
    }
    StartAll(correctProcesses);
    droppedItems.push_back(element.ID());
    // The counter goes up with each request, not with each answer. In a pack of 3 the third
    // request makes it 3, so the right answer to that one finds it equal to the size and resets it
    // for the next pack; the first two answers go on to the branch below.
    if (setIdFromPack && requstedItemsInPackCount == currentPackSize) {
        requstedItemsInPackCount = 0;  // the pack's next request comes with the next pack
    } else {
        // The old number stays asked for until the answer has been played out.
        const Owner owner(this);
        // The subscription's number is known only once Subscribe has returned, after the callback
        // was built, so both share it through this pointer. The callback drops itself first, so
        // one right answer leads to one new request.
        auto subscription = std::make_shared<int>(0);
        *subscription = element.Handled.Subscribe(owner, [this, &element, subscription] {
            element.Handled.Unsubscribe(*subscription);
            SetNewRequestedElement();
        });
    }
    return true;
}

void TapSystemTargetDropArea::SetNewRequestedElement() {
    if (static_cast<int>(droppedItems.size()) >= requestedElementsCount) {
        // Walks over a copy, so a step that changes the list while it starts does not disturb the
        // loop.
        for (const Ref<ProcessBase>& step : std::vector(onCompleteProcesses)) {
            if (step) step->StartProcess();
            Prefs::Get().SetInt(World::Get().activeScene() + "Completed", 1);
        }
        return;
    }
    const int first = setIdFromPack ? currentPackStartId : 1;
    const int last = setIdFromPack ? currentPackStartId + currentPackSize - 1 : requestedElementsCount;
    bool anyLeft = false;
    for (int id = first; id <= last; ++id) anyLeft = anyLeft || !Delivered(id);
    // The draw below repeats until it hits an undelivered number, so it would never end if the
    // whole range were used up. With a range of 4 to 6 and 4 and 6 delivered, it draws until 5
    // comes.
    if (!anyLeft) {
        ReportFault(fmt::format("{}: every number from {} to {} has been delivered, so there is none to ask for",
                                object().Path(), first, last));
        return;
    }
    do {
        currentRequestedElementId = Random::Get().Int(first, last + 1);
    } while (Delivered(currentRequestedElementId));
    // Numbers start at 1 and the list at 0, so number 5 shows entry 4; a number outside the list
    // throws.
    iconImage->picture = icons.at(currentRequestedElementId - 1);
    // The picture's name is the link to the hint: the rack looks for an object of the same name in
    // its own list.
    if (_hintRack && iconImage->picture) _hintRack->StartHint(iconImage->picture->name());
    scaleProcess->StartProcess();
    OnNewItemRequested.Raise();
    if (setIdFromPack) ++requstedItemsInPackCount;
}

}  // namespace Quillo
