// Automatic layout: what size a rectangle asks for, and the step of the frame that sizes and places rectangles.
#pragma once

#include "engine/scene/Object.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// UI units along one axis. A negative value states no wish.
struct SizeWish {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // weight in sharing out the room left over
};

/// Inherited by components that have a natural size. Asked every frame while under a layout, so it must be cheap.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Widths are settled before heights are asked for.
    virtual SizeWish Measure(Axis axis) const = 0;
};

/// The largest wishes of the object's running sources, overruled by its `LayoutElement`. Never negative.
SizeWish WishOf(const Object& object, Axis axis);

/// Base of components that take part in the layout step. It runs every frame, so a changed field needs no notice.
class LayoutComponent : public Component {
public:
    /// All widths, then all heights, each from the roots down; then the size notices.
    static void RunLayout();

protected:
    /// Sets the size of its own object, before any children are arranged.
    virtual void Fit(Axis) {}
    /// Sizes and places its children.
    virtual void Arrange(Axis) {}
    /// Its rectangle has another size than after the previous layout step.
    virtual void OnSizeChanged() {}
    /// An override must call this one.
    void OnEnable() override;

private:
    std::optional<Vec2> lastSize;
};

/// States or overrules the size that its object asks of a layout group.
class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    bool ignoreLayout = false;
    float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
    float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
};

/// Gives its object the size that its content asks for.
class ContentFitter : public LayoutComponent {
public:
    enum class Mode { Free, Min, Preferred };
    static void Describe(Fields<ContentFitter>& fields);

    Mode width = Mode::Free;
    Mode height = Mode::Free;

private:
    void Fit(Axis axis) override;
};

}  // namespace engine
