/*
 * Runs the layout step and works out what size an object asks for. Components enter a shared list
 * when enabled; RunLayout drops those no longer running, orders the rest by depth and calls Fit
 * and Arrange on them for each axis. Sizes thus flow down the tree, while WishOf collects wishes
 * from the components of an object on demand.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

namespace engine {
namespace {

Global<std::vector<Ref<LayoutComponent>>> participants;

int DepthOf(const Object& object) {
    return object.parent() ? 1 + DepthOf(*object.parent()) : 0;
}

}  // namespace

SizeWish WishOf(const Object& object, Axis axis) {
    // Starting from zero makes a source's negative "no wish" lose every comparison.
    SizeWish wish{0, 0, 0};
    const LayoutElement* element = nullptr;
    for (const auto& component : object.components()) {
        if (!component->running()) continue;
        if (const auto* source = dynamic_cast<const LayoutSource*>(component.get())) {
            const SizeWish own = source->Measure(axis);
            wish = {std::max(wish.min, own.min), std::max(wish.preferred, own.preferred),
                    std::max(wish.flexible, own.flexible)};
        } else if (!element) {
            // Only the first running element counts.
            element = dynamic_cast<const LayoutElement*>(component.get());
        }
    }
    // The element replaces the measured wish, even with a smaller one: a measured preferred width
    // of 120 and a stated 80 give 80. If the minimum is 100, the last step raises that to 100.
    if (element) {
        const SizeWish stated = axis == Axis::Horizontal
                                    ? SizeWish{element->minWidth, element->preferredWidth, element->flexibleWidth}
                                    : SizeWish{element->minHeight, element->preferredHeight, element->flexibleHeight};
        if (stated.min >= 0) wish.min = stated.min;
        if (stated.preferred >= 0) wish.preferred = stated.preferred;
        if (stated.flexible >= 0) wish.flexible = stated.flexible;
    }
    wish.preferred = std::max(wish.preferred, wish.min);
    return wish;
}

void LayoutComponent::OnEnable() {
    const Ref<LayoutComponent> self = this;
    // A component enabled again before the next layout step may still be in the list, and a second
    // entry would run it twice.
    if (std::ranges::find(*participants, self) == participants->end()) participants->push_back(self);
}

void LayoutComponent::RunLayout() {
    std::erase_if(*participants, [](const auto& component) { return !component || !component->running(); });
    // The callbacks run over this separate map, so a component enabled by one of them can join the
    // list without disturbing the loops; it takes part from the next step.
    std::multimap<int, Ref<LayoutComponent>> byDepth;
    for (const auto& component : *participants) byDepth.emplace(DepthOf(component->object()), component);

    const auto run = [](auto first, auto end, auto call) {
        for (; first != end; ++first) {
            const Ref<LayoutComponent>& component = first->second;
            // Checked again because an earlier callback may have destroyed or disabled it.
            if (component && component->running()) Guarded(component, [&] { call(*component); });
        }
    };
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (auto level = byDepth.begin(); level != byDepth.end();) {
            const auto next = byDepth.upper_bound(level->first);
            // The whole level is fitted before any of it is arranged, since a fitter and a group
            // can share an object and the group divides the fitted size.
            run(level, next, [axis](LayoutComponent& component) { component.Fit(axis); });
            run(level, next, [axis](LayoutComponent& component) { component.Arrange(axis); });
            level = next;
        }
    }
    run(byDepth.begin(), byDepth.end(), [](LayoutComponent& component) {
        const Vec2 size = component.object().size();
        // The new size is stored before the notice goes out. On the first run there is no earlier
        // size, and value_or makes it count as unchanged.
        if (std::exchange(component.lastSize, size).value_or(size) != size) component.OnSizeChanged();
    });
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("ignoreLayout", &LayoutElement::ignoreLayout);
    fields.Add("minWidth", &LayoutElement::minWidth);
    fields.Add("preferredWidth", &LayoutElement::preferredWidth);
    fields.Add("flexibleWidth", &LayoutElement::flexibleWidth);
    fields.Add("minHeight", &LayoutElement::minHeight);
    fields.Add("preferredHeight", &LayoutElement::preferredHeight);
    fields.Add("flexibleHeight", &LayoutElement::flexibleHeight);
}

void ContentFitter::Describe(Fields<ContentFitter>& fields) {
    fields.Add("width", &ContentFitter::width);
    fields.Add("height", &ContentFitter::height);
}

void ContentFitter::Fit(Axis axis) {
    const Mode mode = axis == Axis::Horizontal ? width : height;
    if (mode == Mode::Free) return;
    const SizeWish wish = WishOf(object(), axis);
    Vec2 size = object().size();
    // Only the current axis is replaced; the other keeps its size.
    size[static_cast<int>(axis)] = mode == Mode::Min ? wish.min : wish.preferred;
    if (size != object().size()) object().SetSize(size);
}

ENGINE_COMPONENT(LayoutElement, "LayoutElement");
ENGINE_COMPONENT(ContentFitter, "ContentFitter");

}  // namespace engine
