/*
 * Deals one bird, one monkey and one cat into each pack, taking them at random from shared pools
 * that shrink with every draw.
 */
#include "games/Game2/PackSetupper.h"

#include <fmt/format.h>

#include "engine/base/Random.h"

ENGINE_COMPONENT(Quillo::PackSetupper, "PackSetupper");

namespace Quillo {

using namespace engine;
using DragAndDropSystem::DraggableElement;

void PackSetupper::Describe(Fields<PackSetupper>& fields) {
    fields.Add("packs", &PackSetupper::packs);
    fields.Add("cats", &PackSetupper::cats);
    fields.Add("birds", &PackSetupper::birds);
    fields.Add("monkeys", &PackSetupper::monkeys);
}

void PackSetupper::OnLoad() {
    const auto draw = [](std::vector<Ref<DraggableElement>>& pool, const char* name) {
        // Each pack takes one from each pool, so 3 packs with 2 birds fail here at the third pack.
        if (pool.empty()) throw std::runtime_error(fmt::format("{}: too few for one in every pack", name));
        const size_t at = static_cast<size_t>(Random::Get().Int(0, static_cast<int>(pool.size())));
        Ref<DraggableElement> drawn = pool[at];
        if (!drawn) throw std::runtime_error(fmt::format("{} lists an empty animal", name));
        // The drawn Ref was copied out first, because erasing moves the later entries down into
        // its place.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        return drawn;
    };
    for (size_t i = 0; i < packs.size(); ++i) {
        if (!packs[i]) throw std::runtime_error(fmt::format("packs[{}] is empty", i));
        // A reference to the pack's own list, so the animals go straight into the pack, after
        // whatever it already holds.
        std::vector<Ref<DraggableElement>>& items = packs[i]->Items();
        items.push_back(draw(birds, "birds"));
        items.push_back(draw(monkeys, "monkeys"));
        items.push_back(draw(cats, "cats"));
    }
}

}  // namespace Quillo
