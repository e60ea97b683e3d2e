/*
 * Deals the round's pictures to the slots, remembers where the right one landed and judges presses
 * against it. LoadShelf must run before the other calls of a round, since they work on
 * correctIndex. Fading the right picture and hiding the shelf belong together: the first leaves
 * the slot transparent, the second restores it.
 */
#include "games/Game23/Game23ShelfObject.h"

#include "engine/base/Random.h"
#include "engine/time/Tweens.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr float kWobbleDegrees = 10;
constexpr float kWobbleQuarterSeconds = 0.15f;

}  // namespace

void Game23ShelfObject::Describe(Fields<Game23ShelfObject>& fields) {
    fields.Add("shelfSlots", &Game23ShelfObject::shelfSlots);
    fields.Add("shelfShowAnimType", &Game23ShelfObject::shelfShowAnimType);
    fields.Add("correctIndex", &Game23ShelfObject::correctIndex);
    fields.Add("_customShelfDown", &Game23ShelfObject::_customShelfDown).Required();
}

void Game23ShelfObject::LoadShelf(const std::vector<std::shared_ptr<Picture>>& sprites) {
    std::vector<int> free{0, 1, 2};
    for (size_t i = 0; i < sprites.size() && !free.empty(); ++i) {
        // The draw is a position in the free list, not a slot number. Drawing 1 from {0, 1, 2}
        // gives slot 1 and leaves {0, 2}; drawing 1 again gives slot 2.
        const auto drawn = free.begin() + Random::Get().Int(0, static_cast<int>(free.size()));
        const int slot = *drawn;
        free.erase(drawn);
        Image& image = *shelfSlots.at(slot);
        image.picture = sprites[i];
        image.SetNativeSize();
        if (i == 0) {
            correctIndex = slot;
            Log(std::to_string(correctIndex));
        }
    }
}

bool Game23ShelfObject::IsIndexCorrect(int pressedIndex) {
    if (pressedIndex == correctIndex) return true;
    busyStatusList.at(pressedIndex) = true;
    Object& slot = shelfSlots.at(pressedIndex)->object();
    // Turns to -10, then 10, then 0 degrees in 0.15 + 0.3 + 0.15 = 0.6 seconds. The middle swing
    // covers twice the angle in twice the time, which keeps the speed even.
    Sequence(&slot)
        .Append(tween::TurnLocal(slot, -kWobbleDegrees, kWobbleQuarterSeconds).Eased(Ease::Linear))
        .Append(tween::TurnLocal(slot, kWobbleDegrees, 2 * kWobbleQuarterSeconds).Eased(Ease::Linear))
        .Append(tween::TurnLocal(slot, 0, kWobbleQuarterSeconds).Eased(Ease::Linear))
        .Then(&slot, [this, pressedIndex] { busyStatusList.at(pressedIndex) = false; });
    return false;
}

Object* Game23ShelfObject::GetCorrectObject() const {
    // Negative until a right slot is known; callers then get null.
    if (correctIndex < 0) return nullptr;
    return &shelfSlots.at(correctIndex)->object();
}

void Game23ShelfObject::FadeCorrectInstrument(float duration) {
    if (correctIndex >= 0) tween::Fade(*shelfSlots.at(correctIndex), 0, duration);
}

void Game23ShelfObject::ShowShelf(float /*duration*/) {
    _customShelfDown->MoveShelfIntoScreen(shelfShowAnimType);
}

void Game23ShelfObject::HideShelf(float /*duration*/) {
    _customShelfDown->MoveShelfOutOfScreen(
        [slot = correctIndex >= 0 ? Ref<Image>(*shelfSlots.at(correctIndex)) : Ref<Image>()] {
            if (slot) slot->color.a = 1;
        },
        shelfShowAnimType);
}

}  // namespace Quillo
