// Components that place their object's active children in a row, a column or a grid.
#pragma once

#include "engine/text/Alignment.h"
#include "engine/ui/Layout.h"

namespace engine {

/// In scene data `[left, top, right, bottom]`, or one number for all.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

template <>
struct Codec<Padding> {
    static void Read(Padding& padding, const Data& data, const Resolver&);
};

class LayoutGroup : public LayoutComponent, public LayoutSource {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Padding padding;
    /// Where the children gather when they leave room.
    Alignment alignment = Alignment::UpperLeft;

protected:
    std::vector<Object*> Members() const;
    float PaddingAlong(Axis axis) const;
    /// The size inside the padding.
    float Room(Axis axis) const;
    /// The share of spare room that goes to the left or the top.
    float Lead(Axis axis) const;
    /// `start` counts from the left or top end of the room.
    void Place(Object& child, Axis axis, float start, float size) const;
};

/// Every child gets its minimum; further room goes to the preferred sizes, and the rest by flexible weight.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis direction) : direction(direction) {}
    static void Describe(Fields<LinearLayout>& fields);
    SizeWish Measure(Axis axis) const override;

    Axis direction;
    float spacing = 0;
    /// Without control a child keeps its size and is only placed.
    bool controlWidth = true, controlHeight = true;
    /// Makes every child flexible.
    bool expandWidth = false, expandHeight = false;

private:
    void Arrange(Axis axis) override;
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlWidth : controlHeight; }
    std::vector<SizeWish> WishesOf(const std::vector<Object*>& members, Axis axis) const;
    SizeWish Total(const std::vector<SizeWish>& wishes, Axis axis) const;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
    static void Describe(Fields<HorizontalLayout>& fields) { LinearLayout::Describe(fields.As<LinearLayout>()); }
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Axis::Vertical) {}
    static void Describe(Fields<VerticalLayout>& fields) { LinearLayout::Describe(fields.As<LinearLayout>()); }
};

/// Equal cells, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);
    SizeWish Measure(Axis axis) const override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// A fixed number of columns or else of rows; with neither, as many columns as fit.
    int columns = 0, rows = 0;

private:
    void Arrange(Axis axis) override;
    int ColumnsFor(int count) const;
    float Extent(Axis axis, int count) const;
};

}  // namespace engine
