/*
 * Finds a spot on the screen where a hint can point at an object. Aim tries the object's own
 * position first and, when Clear refuses it, searches the object's screen bounds from ScreenRect
 * for the nearest spot Clear accepts. The search runs in screen pixels, and the winner is turned
 * back into world space at the end. Nothing is kept between calls, so an answer holds only for the
 * scene as it was when asked.
 */
#include "gameplay/Hint/HintAim.h"

#include <algorithm>

#include "engine/input/Raycaster.h"
#include "engine/render/Drawable.h"
#include "engine/render/Inspection.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace HintAim {

namespace {

constexpr int kSteps = 8;  // a grid of this many steps across a target, when its middle is not clear

// The walk starts at the object itself, so `own` counts as within itself. A null `own` matches
// nothing.
bool Within(const Object& object, const Object* own) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (at == own) return true;
    }
    return false;
}

Rect Grown(std::optional<Rect> all, const Rect& part) {
    // The first part is taken as it is: joining it to an empty rect at the origin would stretch
    // the result to (0, 0).
    return all ? Rect{glm::min(all->min, part.min), glm::max(all->max, part.max)} : part;
}

}  // namespace

Rect ScreenRect(const Object& object) {
    std::optional<Rect> drawn, touched;
    for (const auto& owned : object.components()) {
        const Component* component = owned.get();
        if (!component->running()) continue;
        if (const auto* drawable = dynamic_cast<const Drawable*>(component)) {
            if (const auto bounds = drawable->LocalBounds()) drawn = Grown(drawn, *bounds);
        }
        if (const auto* touchable = dynamic_cast<const Touchable*>(component)) {
            touched = Grown(touched, touchable->TouchArea());
        }
    }
    const Affine toScreen = DrawScope::Of(object).worldToScreen * object.ToWorld();
    // Touch areas win over drawn bounds even when they are smaller; the object's rect serves only
    // when neither exists.
    return toScreen.Bounds(touched.value_or(drawn.value_or(object.rect())));
}

bool Clear(Vec2 pixel, Vec2 size, const Object* own) {
    const Vec2 half = size / 2.f;
    const Rect glass{{0, 0}, Screen::Get().size()};
    if (!glass.Contains(pixel - half) || !glass.Contains(pixel + half)) return false;
    // The corner casts fall one pixel inside the edge: a size of 100 by 60 casts at 49 and 29 from
    // the middle. The floor of zero keeps tiny sizes from turning inside out.
    const Vec2 inset = glm::max(half - Vec2(1), Vec2(0));
    for (const Vec2 corner : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const std::vector<Hit> hits = Raycaster::CastAll(pixel + corner * inset);
        if (hits.empty() || !hits.front().object) continue;
        const Object& front = *hits.front().object;
        // Only the frontmost hit at each of the five points is judged.
        if (front.Get<Button>() && !Within(front, own)) return false;
    }
    return true;
}

std::optional<Vec3> Aim(const Object& target, Vec2 size) {
    const Affine worldToScreen = DrawScope::Of(target).worldToScreen;
    const Vec3 position = target.position();
    const Vec2 middle = worldToScreen * Vec2(position);
    // The screen has no depth, so the target's own z is put back.
    const auto back = [&](Vec2 pixel) { return Vec3(worldToScreen.Inverse() * pixel, position.z); };
    if (Clear(middle, size, &target)) return back(middle);

    // The part of the target where the whole thing is on the glass, and in it the clear point nearest the middle.
    const Rect area = ScreenRect(target);
    const Vec2 half = size / 2.f;
    // Centres must stay half a size from the screen's edges. For a thing 100 wide on a screen 1000
    // wide, a target spanning 900 to 1100 leaves 900 to 950.
    const Rect inner{glm::max(area.min, half), glm::min(area.max, Screen::Get().size() - half)};
    if (inner.min.x > inner.max.x || inner.min.y > inner.max.y) return std::nullopt;
    std::optional<Vec2> best;
    const auto consider = [&](Vec2 pixel) {
        // Distance is tested first, so rays are cast only for a pixel that would improve the
        // result.
        if ((!best || glm::distance(pixel, middle) < glm::distance(*best, middle)) && Clear(pixel, size, &target)) {
            best = pixel;
        }
    };
    // This is the point of the area nearest the middle, so if it is clear no grid point can beat
    // it.
    consider(glm::clamp(middle, inner.min, inner.max));
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            // Both ends are included, which makes 9 by 9 points; i = 2 lies a quarter of the way
            // across.
            consider(glm::mix(inner.min, inner.max, Vec2(i, j) / static_cast<float>(kSteps)));
        }
    }
    if (!best) return std::nullopt;
    return back(*best);
}

}  // namespace HintAim
