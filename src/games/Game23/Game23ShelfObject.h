// The instrument game's shelf of three slots: which one holds the right picture, and which are wobbling.
#pragma once

#include "engine/time/Ease.h"
#include "engine/ui/Image.h"
#include "games/Game23/CustomShelf.h"

namespace Quillo {

struct Game23ShelfObject {
    static void Describe(engine::Fields<Game23ShelfObject>& fields);

    /// Puts each picture in a free slot drawn at random; the first is the right one.
    void LoadShelf(const std::vector<std::shared_ptr<engine::Picture>>& sprites);
    /// A wrong slot wobbles, and is busy until it stops.
    bool IsIndexCorrect(int pressedIndex);
    engine::Object* GetCorrectObject() const;
    void FadeCorrectInstrument(float duration);
    /// The slide takes the panel's own time.
    void ShowShelf(float duration);
    void HideShelf(float duration);
    bool IsBusy(int index) const { return busyStatusList.at(index); }

    std::vector<engine::Ref<engine::Image>> shelfSlots;  // three
    std::vector<bool> busyStatusList{false, false, false};
    engine::Ease shelfShowAnimType = engine::Ease::OutBack;
    int correctIndex = -1;
    engine::Ref<Game23::CustomShelf> _customShelfDown;
};

}  // namespace Quillo
