#include "engine/input/Raycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/World.h"

namespace engine {

bool Hit::InFrontOf(const Hit& other) const {
    const auto rank = [](const Hit& hit) {
        return std::tuple(hit.overlay, hit.sortingLayer, hit.sortingOrder, -hit.distance, hit.depth);
    };
    return rank(*this) > rank(other);
}

std::vector<Hit> Raycaster::CastAll(Vec2 screenPosition) {
    std::vector<Hit> hits;
    for (Raycaster* raycaster : World::Get().FindAll<Raycaster>()) {
        if (raycaster->running()) Guarded(raycaster, [&] { raycaster->Raycast(screenPosition, hits); });
    }
    // Of equal hits the one found last is drawn last, so it goes in front.
    std::vector<Hit> ordered;
    for (const Hit& hit : hits) ordered.insert(std::ranges::lower_bound(ordered, hit, &Hit::InFrontOf), hit);
    return ordered;
}

}  // namespace engine
