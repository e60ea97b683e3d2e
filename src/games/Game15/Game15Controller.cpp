/*
 * Runs the rounds of a picture game. Each spawned pack goes through ChooseVariant, which picks one
 * of its pictures, draws two strangers from other packs, gives all three their places and hands
 * them to Arrive. When the pack reports Handled, the strangers leave, the pack disappears and the
 * delay step for the next spawn starts. The drop area's own list decides which picture it takes,
 * and lockHack holds all pictures locked from the right drop until the next pack comes.
 */
#include "games/Game15/Game15Controller.h"

#include <algorithm>

#include "core/Helpers/ListExtension.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "gameplay/GameSystems/DragSystem/HintController.h"

namespace Quillo {

using namespace engine;
using CoreUtils::CustomListExtension::ListExtension;
using DragAndDropSystem::DraggableElement;

namespace {

constexpr float kArrivalDelay = 0.9f;  // from the candidates' set-up to the first one's coming
constexpr float kArrivalGap = 0.2f;
constexpr float kStrangerGap = 0.3f;
constexpr float kDisappearGap = 0.3f;

// Callers use the result straight as an index, so count must be above 0.
int DrawIndex(std::size_t count) {
    return Random::Get().Int(0, static_cast<int>(count));
}

}  // namespace

ENGINE_COMPONENT(Game15Controller, "Game15Controller");

// Being static, it outlives the controller, which is why OnCreate has to clear it.
bool Game15Controller::lockHack = false;

void Game15Controller::Describe(Fields<Game15Controller>& fields) {
    fields.Add("packs", &Game15Controller::packs);
    fields.Add("respawner", &Game15Controller::respawner).Required();
    fields.Add("dropArea", &Game15Controller::dropArea).Required();
    fields.Add("teleportPositions", &Game15Controller::teleportPositions);
    fields.Add("originPositions", &Game15Controller::originPositions);
    fields.Add("chooseVariantDelay", &Game15Controller::chooseVariantDelay);
    fields.Add("nextSpawnDelayProcess", &Game15Controller::nextSpawnDelayProcess).Required();
}

void Game15Controller::Check() const {
    // Two strangers come from two packs other than the current one.
    if (packs.size() < kLeastPacks) {
        throw std::runtime_error(fmt::format("needs at least three packs, not {}", packs.size()));
    }
    if (teleportPositions.size() < kCandidates || originPositions.size() < kCandidates) {
        throw std::runtime_error(fmt::format("needs three teleportPositions and three originPositions, not {} and {}",
                                             teleportPositions.size(), originPositions.size()));
    }
    for (const Ref<ItemsPack>& pack : packs) {
        if (!pack) throw std::runtime_error("a pack in packs is missing");
        // ChooseVariant draws only among the first three items of a pack. Further items are never
        // picked or used as strangers, but they still take part when their own pack is handled.
        if (pack->items.size() < kCandidates) {
            throw std::runtime_error(
                fmt::format("pack {} needs at least three items, not {}", pack->object().name, pack->items.size()));
        }
        for (const Ref<DraggableElement>& item : pack->items) {
            if (!item || !item->object().Get<Game15Item>()) {
                throw std::runtime_error(fmt::format("every item of pack {} needs a Game15Item", pack->object().name));
            }
        }
    }
}

void Game15Controller::OnCreate() {
    // A visit begins unlocked, whatever the last one left behind.
    lockHack = false;
    dropArea->SetAvailableItems({});
    // Must be subscribed before OnStart asks for the first pack, or that pack would come unheard.
    respawner->OnSpawn.Subscribe(Owner(this), [this](ItemsPack& pack) { OnSpawn(pack); });
}

void Game15Controller::OnStart() {
    respawner->SpawnNextPack();
}

void Game15Controller::OnLateFrame(float /*seconds*/) {
    if (!lockHack) return;
    for (const Ref<ItemsPack>& pack : packs) {
        for (const Ref<DraggableElement>& item : pack->items) {
            // Repeated in each late frame while the flag is set, so a picture that another step
            // switches on in between is switched off again.
            if (item) item->SetEnabled(false);
        }
    }
}

Game15Item& Game15Controller::ItemOf(DraggableElement& element) {
    return element.object().Require<Game15Item>();
}

void Game15Controller::OnSpawn(ItemsPack& pack) {
    lockHack = false;
    Start(ChooseVariant(pack));
}

Routine Game15Controller::ChooseVariant(ItemsPack& pack) {
    const int pickedIndex = DrawIndex(kCandidates);
    DraggableElement& picked = *pack.items[pickedIndex];
    std::vector<Game15Item*> candidates{&ItemOf(picked)};

    // The area takes the picked picture only, until it is back in its place.
    DragAndDropSystem::ElementList& accepted = dropArea->GetAvailableItems();
    // This is the area's own list, not a copy, so the area takes the picture from here on.
    accepted.push_back(&picked);
    picked.Handled.Subscribe(Owner(this), [this, &picked] {
        DragAndDropSystem::ElementList& list = dropArea->GetAvailableItems();
        list.erase(std::remove(list.begin(), list.end(), Ref<DraggableElement>(&picked)), list.end());
    });
    ItemOf(picked).correctProcess->ProcessStarted.Subscribe(Owner(this), [] { lockHack = true; });

    ItemsPack* first = nullptr;
    ItemsPack* second = nullptr;
    // Both packs are drawn again until the two differ from each other and from the current one.
    // With three packs and pack 0 current, only the draws 1, 2 and 2, 1 end the loop.
    do {
        first = packs[DrawIndex(packs.size())].get();
        second = packs[DrawIndex(packs.size())].get();
    } while (first == &pack || second == &pack || second == first);

    DraggableElement* secondCandidate = first->items[DrawIndex(kCandidates)].get();
    DraggableElement* thirdCandidate = nullptr;
    // Matters only if two packs share an item: the same picture must not come in twice.
    do {
        thirdCandidate = second->items[DrawIndex(kCandidates)].get();
    } while (thirdCandidate == secondCandidate);
    candidates.push_back(&ItemOf(*secondCandidate));
    candidates.push_back(&ItemOf(*thirdCandidate));
    // Taken before candidates is sorted and moved away below. The third candidate stands first
    // here, so it is the first to leave.
    std::vector<Game15Item*> strangers{candidates[2], candidates[1]};

    pack.Handled.Subscribe(Owner(this), [this, &pack, strangers] {
        Start(StrangersLeave(strangers));
        Start(PackDisappears(pack));
    });

    // The picture must be dropped where it stood in its pack, so the area moves to its spawn
    // point.
    dropArea->object().SetPosition(picked.SpawnPoint().position());

    co_await Seconds(chooseVariantDelay);

    // Candidate i gets place i, so shuffling the places is what keeps the picked picture, always
    // candidate 0, from standing in a fixed spot.
    ListExtension::Shuffle(teleportPositions);
    for (std::size_t i = 0; i < kCandidates; ++i) {
        Object& teleport = *teleportPositions[i];
        Object& origin = *originPositions[i];
        const Vec3 there = teleport.position();
        Vec3 paired = origin.position();
        // Only x is taken over: with the teleport place at x 4, an origin at (1, -3, 0) goes to
        // (4, -3, 0).
        paired.x = there.x;
        origin.SetPosition(paired);
        Game15Item& candidate = *candidates[i];
        candidate.moveAwayProcess->SetMovePoint(&teleport);
        candidate.teleportProcess->SetMovePoint(&teleport);
        candidate.originProcess->SetMovePoint(&origin);
        if (i == 0) candidate.chooseAsVariantProcess->StartProcess();
    }
    // Puts the candidates in order of x, so they arrive from the lowest x up. It has to wait until
    // the loop has set the move points it reads, and the loop needs the picked picture still at
    // index 0. Places at x 4, -4 and 0 give the arrival order second, third, first.
    std::stable_sort(candidates.begin(), candidates.end(), [](Game15Item* a, Game15Item* b) {
        return a->teleportProcess->MovePoint()->position().x < b->teleportProcess->MovePoint()->position().x;
    });

    for (const Ref<DraggableElement>& item : pack.items) {
        if (item.get() != &picked) ItemOf(*item).handleProcess->StartProcess();
    }
    Start(Arrive(std::move(candidates)));
}

// The candidates start at about 0.9, 1.1 and 1.3 seconds. Each one resets the idle hint, so its
// count runs from the last arrival. The list is taken by value because it must outlast the caller
// across the waits.
Routine Game15Controller::Arrive(std::vector<Game15Item*> candidates) {
    co_await Seconds(kArrivalDelay);
    for (Game15Item* candidate : candidates) {
        candidate->teleportProcess->StartProcess();
        Log("Teleport");
        if (HintController* hint = HintController::Instance()) hint->ResetTimer();
        co_await Seconds(kArrivalGap);
    }
}

Routine Game15Controller::StrangersLeave(std::vector<Game15Item*> strangers) {
    // The delay before the next pack starts together with the first stranger's leaving, not after
    // the second's.
    nextSpawnDelayProcess->StartProcess();
    strangers[0]->moveAwayProcess->StartProcess();
    co_await Seconds(kStrangerGap);
    strangers[1]->moveAwayProcess->StartProcess();
}

// The steps are started 0.3 seconds apart, without waiting for one to complete before the next:
// three items start at about 0, 0.3 and 0.6 seconds.
Routine Game15Controller::PackDisappears(ItemsPack& pack) {
    for (const Ref<DraggableElement>& item : pack.items) {
        ItemOf(*item).disappearProcess->StartProcess();
        co_await Seconds(kDisappearGap);
    }
}

}  // namespace Quillo
