/*
 * Works out the scope in which an object draws and the place of each drawable in the order.
 * Modifiers on an object and its ancestors change the scope from the root down, and PlaceIn then
 * reads the groups and canvas they left there.
 */
#include "engine/render/Drawable.h"

#include <glm/common.hpp>

#include "engine/render/Camera.h"

namespace engine {

ENGINE_COMPONENT(SortingGroup, "SortingGroup");

std::optional<SortingLayer> SortingLayerNamed(std::string_view name) {
    const auto& names = EnumNames<SortingLayer>();
    const auto found = std::ranges::find(names, name);
    // The index is cast to the enum, so EnumNames must list names in declaration order.
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<SortingLayer>(found - names.begin());
}

DrawScope DrawScope::Of(const Object& object) {
    // Recursion reaches the root first, so outer modifiers apply before inner ones.
    DrawScope scope = object.parent() ? Of(*object.parent()) : DrawScope{Camera::MainToScreen()};
    scope.Enter(object);
    return scope;
}

void DrawScope::Enter(const Object& object) {
    for (const auto& component : object.components()) {
        const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
        if (modifier && component->running()) modifier->Modify(*this);
    }
}

void DrawScope::Clip(const Object& object, Rect local) {
    const Rect area = (worldToScreen * object.ToWorld()).Bounds(local);
    // Clips that do not meet give a minimum above the maximum, which DrawList::Triangles drops as
    // empty.
    clip = clip ? Rect{glm::max(clip->min, area.min), glm::min(clip->max, area.max)} : area;
}

void Drawable::Describe(Fields<Drawable>& fields) {
    fields.Add("layer", &Drawable::layer);
    fields.Add("order", &Drawable::order);
    fields.Add("material", &Drawable::material);
}

Rect Drawable::bounds() const {
    return object().ToWorld().Bounds(LocalBounds().value_or(Rect{}));
}

SortPath Drawable::PlaceIn(const DrawScope& scope) const {
    // Under a canvas the drawable's own layer and order are ignored.
    if (scope.canvas && SortsWithCanvas()) return *scope.canvas;
    SortPath path = scope.groups;
    // Negating z puts smaller z in front: 2 gives -2, which beats -5.
    path.push_back({false, layer, order, -object().position().z});
    return path;
}

void SortingGroup::Describe(Fields<SortingGroup>& fields) {
    fields.Add("layer", &SortingGroup::layer);
    fields.Add("order", &SortingGroup::order);
}

void SortingGroup::Modify(DrawScope& scope) const {
    scope.groups.push_back({false, layer, order, -object().position().z});
}

}  // namespace engine
