// Components that draw, and those that change how everything below them is drawn.
#pragma once

#include "engine/scene/Object.h"

namespace engine {

class DrawList;

enum class Material { Normal, Grey };

/// From back to front.
enum class SortingLayer { Background, Default, Foreground, UI };
std::optional<SortingLayer> SortingLayerNamed(std::string_view name);

/// A place in the drawing order; the greater is in front, and equals are drawn in tree order.
struct SortKey {
    bool overlay = false;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;  // minus the world z

    auto operator<=>(const SortKey&) const = default;
};
/// The keys of the enclosing sorting groups, outermost first, then the thing's own.
using SortPath = std::vector<SortKey>;

/// What an object inherits from its ancestors when it is drawn.
struct DrawScope {
    Affine worldToScreen;  // an overlay canvas replaces the camera's with its own
    float alpha = 1;
    std::optional<Rect> clip;  // screen pixels
    SortPath groups;
    std::optional<SortPath> canvas;  // the place of the enclosing canvas

    /// The scope in which `object`'s own components draw.
    static DrawScope Of(const Object& object);
    /// Applies the object's running modifiers.
    void Enter(const Object& object);
    /// Narrows the clip to a rectangle in the object's own space.
    void Clip(const Object& object, Rect local);
};

/// Interface of a component that changes the scope of its object and all below it: canvases, groups, masks.
class DrawModifier {
public:
    virtual void Modify(DrawScope& scope) const = 0;

protected:
    ~DrawModifier() = default;
};

class Drawable : public Component {
public:
    static void Describe(Fields<Drawable>& fields);

    /// Adds geometry in the object's own space. It must not change the scene: frames may go undrawn.
    virtual void Draw(DrawList& list) = 0;
    /// What it covers, in the object's own space; none when there is nothing to show.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// True for UI, which under a canvas takes the canvas's place and is drawn in tree order.
    virtual bool SortsWithCanvas() const { return false; }

    /// The upright rectangle around it in the world; a point when there is nothing to show.
    Rect bounds() const;
    SortPath PlaceIn(const DrawScope& scope) const;

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    Material material = Material::Normal;
};

/// Sorts everything below it as one thing.
class SortingGroup : public Component, public DrawModifier {
public:
    static void Describe(Fields<SortingGroup>& fields);
    void Modify(DrawScope& scope) const override;

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

}  // namespace engine
