/*
 * Sizes and places the members of a group, one axis at a time. Measure adds up what the members
 * ask for, so a group can itself be a member of another, and Arrange hands each member to Place,
 * which overwrites its anchoring and offset. Linear layouts share out the room by wishes; the grid
 * has fixed cells and may derive its columns from the width, so widths must be settled before
 * heights.
 */
#include "engine/ui/LayoutGroups.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFitSlack = 0.001f;  // UI units; cells sized to fill a row exactly must fit in it

int Index(Axis axis) {
    return static_cast<int>(axis);
}

int DivideUp(int count, int by) {
    // Rounds up: 7 members by 3 make 3. `by` must be positive, as ColumnsFor sees to by returning
    // at least 1.
    return (count + by - 1) / by;
}

}  // namespace

void Codec<Padding>::Read(Padding& padding, const Data& data, const Resolver&) {
    if (data.IsList() && data.items.size() != 4) data.Fail("expected [left, top, right, bottom] or one number");
    // A single number is read again for each side.
    const auto side = [&](size_t index) { return (data.IsList() ? data.items[index] : data).AsFloat(); };
    padding = {side(0), side(1), side(2), side(3)};
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("alignment", &LayoutGroup::alignment);
}

std::vector<Object*> LayoutGroup::Members() const {
    std::vector<Object*> members;
    for (const auto& child : object().children()) {
        const auto* element = child->Get<LayoutElement>();
        // A disabled element cannot take its object out of the layout.
        if (child->active() && !(element && element->enabled() && element->ignoreLayout))
            members.push_back(child.get());
    }
    return members;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(Axis axis) const {
    // Negative when the padding is larger than the object.
    return object().size()[Index(axis)] - PaddingAlong(axis);
}

float LayoutGroup::Lead(Axis axis) const {
    return SpareShare(alignment)[Index(axis)];
}

void LayoutGroup::Place(Object& child, Axis axis, float start, float size) const {
    Object::Anchoring& anchoring = child.anchoring;
    // The size is read before the anchors change, because with anchors apart it depends on the
    // parent. With the anchors joined, extraSize alone is the size, so the other axis keeps what
    // it had.
    anchoring.extraSize = child.size();
    anchoring.extraSize[Index(axis)] = size;
    anchoring.min = anchoring.max = {0, 1};
    if (axis == Axis::Horizontal) {
        // The offset leads to the pivot, not the edge: padding 10, start 30, size 100 and pivot
        // 0.5 give 90.
        child.offset.x = padding.left + start + size * anchoring.pivot.x;
    } else {
        // Y points up while `start` counts down, and the pivot counts from the bottom. Padding 10,
        // start 30, size 40 and pivot 0.25 give -70.
        child.offset.y = -(padding.top + start + size * (1 - anchoring.pivot.y));
    }
}

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    LayoutGroup::Describe(fields.As<LayoutGroup>());
    fields.Add("spacing", &LinearLayout::spacing);
    fields.Add("controlWidth", &LinearLayout::controlWidth);
    fields.Add("controlHeight", &LinearLayout::controlHeight);
    fields.Add("expandWidth", &LinearLayout::expandWidth);
    fields.Add("expandHeight", &LinearLayout::expandHeight);
}

std::vector<SizeWish> LinearLayout::WishesOf(const std::vector<Object*>& members, Axis axis) const {
    std::vector<SizeWish> wishes;
    for (const Object* child : members) {
        const float size = child->size()[Index(axis)];
        // An uncontrolled child asks for exactly its present size, so sharing out the room cannot
        // squeeze its cell.
        SizeWish& wish = wishes.emplace_back(Controls(axis) ? WishOf(*child, axis) : SizeWish{size, size, 0});
        // For an uncontrolled child this widens only the cell; the child is aligned within it.
        if (axis == Axis::Horizontal ? expandWidth : expandHeight) wish.flexible = std::max(wish.flexible, 1.f);
    }
    return wishes;
}

SizeWish LinearLayout::Total(const std::vector<SizeWish>& wishes, Axis axis) const {
    const bool along = axis == direction;
    // Three children with a spacing of 5 have gaps of 10. The test for empty keeps the unsigned
    // size() - 1 from wrapping around.
    const float gaps = along && !wishes.empty() ? spacing * static_cast<float>(wishes.size() - 1) : 0;
    // Along the direction the wishes add up; across it the largest one decides.
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    SizeWish total{gaps, gaps, 0};
    for (const SizeWish& wish : wishes) {
        total = {join(total.min, wish.min), join(total.preferred, wish.preferred), join(total.flexible, wish.flexible)};
    }
    return total;
}

SizeWish LinearLayout::Measure(Axis axis) const {
    const SizeWish total = Total(WishesOf(Members(), axis), axis);
    // Flexible is a weight and not a length, so padding does not enter into it.
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

void LinearLayout::Arrange(Axis axis) {
    const auto members = Members();
    const auto wishes = WishesOf(members, axis);
    const float room = Room(axis);
    const auto placeInCell = [&](size_t i, float start, float cell) {
        const float size = Controls(axis) ? cell : wishes[i].preferred;
        Place(*members[i], axis, start + (cell - size) * Lead(axis), size);
    };

    if (axis != direction) {
        for (size_t i = 0; i < members.size(); ++i) {
            const SizeWish& wish = wishes[i];
            // Across the direction each child has the full room to itself. The minimum wins over
            // the room: with a room of 100 and a minimum of 120 the cell is 120 and sticks out, on
            // which side depending on the alignment.
            const float cell = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
            placeInCell(i, (room - cell) * Lead(axis), cell);
        }
        return;
    }

    const SizeWish total = Total(wishes, axis);
    const float wanted = total.preferred - total.min;
    // How far the cells get from minimum to preferred. With a room of 200, minimums of 100 and
    // preferred sizes of 300 in total, it is 0.5. With less room than the minimums it stays 0 and
    // the row overflows.
    const float granted = wanted > 0 ? std::clamp((room - total.min) / wanted, 0.f, 1.f) : 0;
    const float spare = std::max(room - total.preferred, 0.f);
    // Flexible children use up the spare room, so alignment moves the row only when there are
    // none.
    float start = total.flexible > 0 ? 0 : spare * Lead(axis);
    for (size_t i = 0; i < members.size(); ++i) {
        const SizeWish& wish = wishes[i];
        // A spare 60 with weights 1 and 2 goes out as 20 and 40.
        const float extra = total.flexible > 0 ? spare * wish.flexible / total.flexible : 0;
        const float cell = std::lerp(wish.min, wish.preferred, granted) + extra;
        placeInCell(i, start, cell);
        start += cell + spacing;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    LayoutGroup::Describe(fields.As<LayoutGroup>());
    fields.Add("cellSize", &GridLayout::cellSize);
    fields.Add("spacing", &GridLayout::spacing);
    fields.Add("columns", &GridLayout::columns);
    fields.Add("rows", &GridLayout::rows);
}

int GridLayout::ColumnsFor(int count) const {
    count = std::max(count, 1);
    // With fewer members than columns only the occupied ones count, so that alignment works on
    // what is really there.
    if (columns > 0) return std::min(columns, count);
    if (rows > 0) return DivideUp(count, rows);
    const float stride = cellSize.x + spacing.x;
    // Without a positive stride the division below has no meaning, so the members stay in one row.
    if (stride <= 0) return count;
    // A row has one gap fewer than cells, so one spacing is added to the room: 320 wide with cells
    // of 100 and a spacing of 10 gives 330 / 110, three columns. The slack keeps a rounding error
    // from making it two.
    const float fitting = (Room(Axis::Horizontal) + spacing.x + kFitSlack) / stride;
    // Clamped before the cast, so a huge quotient cannot overflow the int, and a group too narrow
    // for one cell still has a column.
    return static_cast<int>(std::clamp(fitting, 1.f, static_cast<float>(count)));
}

float GridLayout::Extent(Axis axis, int count) const {
    if (count == 0) return 0;
    const int cells = axis == Axis::Horizontal ? ColumnsFor(count) : DivideUp(count, ColumnsFor(count));
    return ((cellSize + spacing) * static_cast<float>(cells) - spacing)[Index(axis)];
}

SizeWish GridLayout::Measure(Axis axis) const {
    const int count = static_cast<int>(Members().size());
    const float edges = PaddingAlong(axis);
    // An empty grid takes the general path, since the formula here would subtract a spacing that
    // does not exist.
    if (axis == Axis::Horizontal && columns <= 0 && rows <= 0 && count > 0) {
        // Free to wrap, it needs one column and would like one row.
        return {edges + cellSize.x, edges + (cellSize.x + spacing.x) * static_cast<float>(count) - spacing.x};
    }
    const float size = edges + Extent(axis, count);
    return {size, size};
}

void GridLayout::Arrange(Axis axis) {
    const auto members = Members();
    const int count = static_cast<int>(members.size());
    const int across = ColumnsFor(count);
    // The grid is aligned as one block; a last row that is not full starts at the same left edge
    // as the others.
    const float first = (Room(axis) - Extent(axis, count)) * Lead(axis);
    const float stride = (cellSize + spacing)[Index(axis)];
    for (int i = 0; i < count; ++i) {
        // With 3 columns, member 7 lands in column 1 of row 2, counted from 0.
        const int cell = axis == Axis::Horizontal ? i % across : i / across;
        Place(*members[i], axis, first + stride * static_cast<float>(cell), cellSize[Index(axis)]);
    }
}

ENGINE_COMPONENT(HorizontalLayout, "HorizontalLayout");
ENGINE_COMPONENT(VerticalLayout, "VerticalLayout");
ENGINE_COMPONENT(GridLayout, "GridLayout");

}  // namespace engine
