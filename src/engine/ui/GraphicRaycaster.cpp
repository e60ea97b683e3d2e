/*
 * Finds the graphics under a screen point by walking the tree below the raycaster's object. The
 * walk carries a DrawScope that each child enters anew, and appends a hit, with the keys the
 * graphic is drawn by, to the caller's list without sorting it.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// Counted over all scenes, so that hits on different canvases of one order compare as they are drawn.
int PlaceInTree(const Object& wanted) {
    // An object under none of the roots gets 0, the same as the first one visited.
    int count = 0;
    int place = 0;
    for (const auto& root : World::Get().roots()) {
        root->Visit([&](Object& object) {
            if (&object == &wanted) place = count;
            ++count;
        });
    }
    return place;
}

void HitGraphic(const Graphic& graphic, const DrawScope& scope, Vec2 pixel, std::vector<Hit>& hits) {
    Object& object = graphic.object();
    // An object scaled to nothing has no inverse, so that is tested before the pixel is taken into
    // local space. The clip is in pixels and takes the point as it is.
    const Affine toScreen = scope.worldToScreen * object.ToWorld();
    const std::optional<Rect> area = graphic.LocalBounds();
    if (!area || !toScreen.invertible() || !area->Contains(toScreen.Inverse() * pixel)) return;
    if (scope.clip && !scope.clip->Contains(pixel)) return;
    if (!CanvasGroup::EffectOn(object).blocksRaycasts) return;
    const SortKey key = graphic.PlaceIn(scope).front();
    hits.push_back({.object = object,
                    .overlay = key.overlay,
                    .sortingLayer = static_cast<int>(key.layer),
                    .sortingOrder = key.order,
                    .distance = -key.nearness,
                    .depth = PlaceInTree(object),
                    .worldPosition = Vec3(scope.worldToScreen.Inverse() * pixel, object.position().z)});
}

void HitBranch(const Object& object, const DrawScope& scope, Vec2 pixel, std::vector<Hit>& hits) {
    // A disabled canvas ends the whole branch, while a graphic that takes no touches is passed
    // over alone and its children are still tried.
    if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->enabled()) return;
    if (const auto* graphic = object.Get<Graphic>(); graphic && graphic->running() && graphic->raycastTarget) {
        HitGraphic(*graphic, scope, pixel, hits);
    }
    for (const auto& child : object.children()) {
        // Skipping these branches keeps a graphic from being reported by two raycasters.
        if (!child->active() || child->Get<GraphicRaycaster>()) continue;
        // A copy, so that what one child enters does not reach its siblings.
        DrawScope inner = scope;
        inner.Enter(*child);
        HitBranch(*child, inner, pixel, hits);
    }
}

}  // namespace

ENGINE_COMPONENT(GraphicRaycaster, "GraphicRaycaster");

void GraphicRaycaster::Raycast(Vec2 screenPosition, std::vector<Hit>& hits) {
    HitBranch(object(), DrawScope::Of(object()), screenPosition, hits);
}

}  // namespace engine
