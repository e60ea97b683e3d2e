/*
 * Deals a fixed set of positions out again among the grounds, either when a trigger step completes
 * or through the bound action.
 */
#include "games/Game13/HousesShuffler.h"

#include <algorithm>

#include "core/Helpers/ListExtension.h"

ENGINE_COMPONENT(Quillo::HousesShuffler, "HousesShuffler");

namespace Quillo {

using namespace engine;

void HousesShuffler::Describe(Fields<HousesShuffler>& fields) {
    fields.Add("groundsForShuffle", &HousesShuffler::groundsForShuffle);
    fields.Add("startShuffleTriggerProcesses", &HousesShuffler::startShuffleTriggerProcesses);
    fields.Action("Shuffle", &HousesShuffler::Shuffle);
}

void HousesShuffler::Check() const {
    // Shuffle uses every ground without testing it, so an empty entry is refused here.
    if (std::ranges::any_of(groundsForShuffle, [](const Ref<Object>& ground) { return !ground; })) {
        throw std::runtime_error("groundsForShuffle lists an empty ground");
    }
}

void HousesShuffler::OnCreate() {
    for (const Ref<ProcessBase>& step : startShuffleTriggerProcesses) {
        if (step) step->ProcessCompleted.Subscribe(Owner(this), [this] { Shuffle(); });
    }
}

void HousesShuffler::Shuffle() {
    std::vector<Vec3> positions;
    positions.reserve(groundsForShuffle.size());
    // All positions are taken before any ground moves; read during the moves, some would already
    // be overwritten.
    for (const Ref<Object>& ground : groundsForShuffle) positions.push_back(ground->position());
    CoreUtils::CustomListExtension::ListExtension::Shuffle(groundsForShuffle);
    // Grounds A, B, C at 0, 10, 20, shuffled to C, A, B, end with C at 0, A at 10 and B at 20. A
    // ground may also draw its old place.
    for (size_t k = 0; k < groundsForShuffle.size(); ++k) groundsForShuffle[k]->SetPosition(positions[k]);
}

}  // namespace Quillo
