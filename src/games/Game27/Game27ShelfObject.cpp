/*
 * Deals a round's groups onto the shelf's places and slides the shelf in and out. LoadShelf comes
 * first, since it fills `items`, which both slides walk through when they end. Those callbacks
 * capture `this`, so the struct must keep its address while a slide runs.
 */
#include "games/Game27/Game27ShelfObject.h"

#include "engine/base/Random.h"
#include "engine/time/Tweens.h"

namespace Quillo {

using namespace engine;

void Game27ShelfObject::Describe(Fields<Game27ShelfObject>& fields) {
    fields.Add("shelfSlots", &Game27ShelfObject::shelfSlots);
    fields.Add("shelf", &Game27ShelfObject::shelf).Required();
    fields.Add("hiddenPositionY", &Game27ShelfObject::hiddenPositionY);
    fields.Add("scenePositionY", &Game27ShelfObject::scenePositionY);
    fields.Add("shelfShowAnimType", &Game27ShelfObject::shelfShowAnimType);
}

void Game27ShelfObject::LoadShelf(const CommonDragAndDropSystem::ElementList& spawnedItems) {
    std::vector<int> pool{0, 1, 2};
    for (const Ref<Element>& item : spawnedItems) {
        // A drawn place leaves the pool, so no two groups share one, and three groups are the most
        // that fit.
        const auto drawn = pool.begin() + Random::Get().Int(0, static_cast<int>(pool.size()));
        Object& place = *shelfSlots.at(*drawn);
        pool.erase(drawn);
        item->object().SetParent(&place, false);
        item->object().SetLocalPosition(Vec3(0));
        if (!item->slotObjects.empty()) {
            Log("WORKED FOR SLOTS");
            correctObject = item;
        }
    }
    items = spawnedItems;
}

void Game27ShelfObject::ShowShelf(float duration) {
    tween::MoveY(*shelf, scenePositionY, duration).Eased(shelfShowAnimType).Then(shelf, [this] {
        // Return positions are read once the shelf is at rest; read earlier, they would lie
        // partway along the slide.
        for (const Ref<Element>& item : items) {
            if (item) item->SetInitPosition(item->transform().position());
        }
    });
}

void Game27ShelfObject::HideShelf(float duration) {
    tween::MoveY(*shelf, hiddenPositionY, duration).Eased(shelfShowAnimType).Then(shelf, [this] {
        for (const Ref<Element>& item : items) {
            if (item) item->object().SetActive(false);
        }
        items.clear();
    });
}

}  // namespace Quillo
