/*
 * Rearranges page blocks to suit the width and orientation at hand. An UpdateLayout measures its
 * object, a parent or the screen, picks an arrangement, and writes it into layout components,
 * paddings and the order of children. The callout, column and footer adjusters share one test for
 * stacking, StackingAdjuster::Stacked. TwoOneColumnsAdjuster keeps its state in the object tree
 * itself: whether the right container has children tells which arrangement is in force, so
 * repeated calls do not move blocks twice.
 */
#include "parents/ForParents/Menu/LayoutAdjusters.h"

#include "core/Components/SwipeableGallery.h"
#include "core/ScreenUtils/ToolkitScreenUtils.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

using engine::Alignment;
using engine::Fields;
using engine::Object;
using OrvelUtils::OVToolkitUtilities::AppUtils::Components::SwipeableGallery;

ENGINE_COMPONENT(TwoOneColumnsAdjuster, "TwoOneColumnsAdjuster");
ENGINE_COMPONENT(CalloutAdjuster, "CalloutAdjuster");
ENGINE_COMPONENT(CanvasAdjuster, "CanvasAdjuster");
ENGINE_COMPONENT(ColumnAdjuster, "ColumnAdjuster");
ENGINE_COMPONENT(FooterAdjuster, "FooterAdjuster");
ENGINE_COMPONENT(FlexibleGrid3in1Adjuster, "FlexibleGrid3in1Adjuster");
ENGINE_COMPONENT(Grid2in1Adjuster, "Grid2in1Adjuster");

namespace {

constexpr float kOneColumnTopPadding = 32;
constexpr float kOneColumnBottomPadding = 53;
constexpr float kTwoColumnBottomPadding = 48;
constexpr float kTwoColumnBlockHeight = 448;

// The match is on the object's name, so renaming a block in the scene decides whether its gallery
// is resized.
bool IsImageBlock(const Object& block) {
    return block.name.find("ImageBlock") != std::string::npos;
}

// Expects the gallery exactly two levels down, on the first child of the block's first child.
// Where those levels are absent the result is null, and the callers skip the block.
SwipeableGallery* GalleryOf(const Object& block) {
    if (block.children().empty() || block.children()[0]->children().empty()) return nullptr;
    return block.children()[0]->children()[0]->Get<SwipeableGallery>();
}

Object* BlockAt(const Object& container, size_t index) {
    return index < container.children().size() ? container.children()[index].get() : nullptr;
}

float ParentWidthOr(const Object& object, const char* what) {
    if (object.parent()) return object.parent()->size().x;
    engine::Log(std::string("The ") + what + " has no parent; the screen's width stands in");
    return static_cast<float>(engine::Screen::Get().width());
}

// The left and right padding together, which a cell width has to leave free. The fallback covers a
// parent without a layout group as well as no parent.
float ParentPaddings(const Object& object, float fallback) {
    if (!object.parent()) return fallback;
    const auto* group = object.parent()->Get<engine::LayoutGroup>();
    return group ? group->padding.left + group->padding.right : fallback;
}

}  // namespace

void TwoOneColumnsAdjuster::Describe(Fields<TwoOneColumnsAdjuster>& fields) {
    Adjuster::Describe(fields.As<Adjuster>());
    fields.Add("_switchThreshold", &TwoOneColumnsAdjuster::_switchThreshold);
    fields.Add("_leftContainer", &TwoOneColumnsAdjuster::_leftContainer).Required();
    fields.Add("_rightContainer", &TwoOneColumnsAdjuster::_rightContainer).Required();
}

// Two columns need both the object's own width and its grandparent's to reach _switchThreshold; a
// width equal to it is enough.
void TwoOneColumnsAdjuster::UpdateLayout() {
    float width = 0;
    if (object().parent() && object().parent()->parent()) {
        width = object().parent()->parent()->size().x;
    } else {
        engine::Log("The columns have no grandparent; the screen's width stands in");
        width = static_cast<float>(engine::Screen::Get().width());
    }
    // Comes before either arrangement, so that AdjustGalleries starts from the reset size and not
    // from an earlier cap.
    ResetGalleries();
    Object& left = *_leftContainer;
    Object& right = *_rightContainer;
    if (object().size().x < _switchThreshold || width < _switchThreshold) {
        right.SetActive(false);
        // An empty right column means the blocks already stand in one column, so their order and
        // paddings are left alone.
        if (right.children().empty()) return;
        // SetParent takes the front block out of the right column, and that is what ends the loop.
        for (int i = 0; !right.children().empty(); ++i) {
            Object& block = *right.children().front();
            block.SetParent(&left, false);
            // Reverses the split below: i = 0, 1, 2, 3, 4 go to 1, 2, 5, 6, 9. With six blocks the
            // left column holds 0, 3, 4 and the right one 1, 2, 5; inserting in rising order
            // restores 0 to 5. Changing this formula means changing the i % 4 test too.
            block.SetSiblingIndex((i / 2) * 4 + (i % 2) + 1);
        }
        for (size_t i = 0; i < left.children().size(); ++i) {
            Object& block = *left.children()[i];
            auto* group = block.Get<engine::VerticalLayout>();
            if (group) group->padding.bottom = 0;
            if (i % 2 == 1) {
                if (group) {
                    group->padding.top = kOneColumnTopPadding;
                    group->padding.bottom = kOneColumnBottomPadding;
                }
                // Replaces the fixed height written by the split.
                if (auto* element = block.Get<engine::LayoutElement>()) element->preferredHeight = -1;
            }
        }
        return;
    }
    right.SetActive(true);
    // Blocks on the right show that the split is done. Running it again would pick blocks by their
    // place in the shortened left column and mix up the order.
    if (!right.children().empty()) {
        AdjustGalleries();
        return;
    }
    // Runs from the back, so a block that leaves does not shift the indices still to come, and
    // inserting at 0 keeps the right column in order. Of eight blocks, 1, 2, 5 and 6 move right
    // while 0, 3, 4 and 7 stay.
    for (int i = static_cast<int>(left.children().size()) - 1; i >= 0; --i) {
        Object& block = *left.children()[i];
        if (auto* group = block.Get<engine::VerticalLayout>()) {
            group->padding.top = 0;
            group->padding.bottom = kTwoColumnBottomPadding;
        }
        if (auto* element = block.Get<engine::LayoutElement>()) element->preferredHeight = kTwoColumnBlockHeight;
        if (i % 4 == 1 || i % 4 == 2) {
            block.SetParent(&right, false);
            block.SetSiblingIndex(0);
        }
    }
}

void TwoOneColumnsAdjuster::ResetGalleries() {
    for (size_t i = 0; i < _leftContainer->children().size(); ++i) {
        // BlockAt gives null where the right column is the shorter one.
        for (Object* block : {BlockAt(*_leftContainer, i), BlockAt(*_rightContainer, i)}) {
            if (!block || !IsImageBlock(*block)) continue;
            if (SwipeableGallery* gallery = GalleryOf(*block)) gallery->ResetSize();
        }
    }
}

void TwoOneColumnsAdjuster::AdjustGalleries() {
    for (size_t i = 0; i < _leftContainer->children().size(); ++i) {
        for (Object* block : {BlockAt(*_leftContainer, i), BlockAt(*_rightContainer, i)}) {
            if (!block || !IsImageBlock(*block)) continue;
            SwipeableGallery* gallery = GalleryOf(*block);
            if (!gallery) continue;
            Object& rect = gallery->object();
            // Only narrows: a gallery that fits its parent keeps its width, and the height is
            // never touched.
            if (rect.parent() && rect.size().x > rect.parent()->size().x) {
                rect.SetSize({rect.parent()->size().x, rect.size().y});
            }
        }
    }
}

void StackingAdjuster::Describe(Fields<StackingAdjuster>& fields) {
    Adjuster::Describe(fields.As<Adjuster>());
    fields.Add("_stackBelow", &StackingAdjuster::_stackBelow);
}

// A vertical phone stacks at any width; otherwise a width of exactly _stackBelow still counts as
// side by side.
bool StackingAdjuster::Stacked() const {
    return IsVerticalPhone() || object().size().x < _stackBelow;
}

void CalloutAdjuster::Describe(Fields<CalloutAdjuster>& fields) {
    StackingAdjuster::Describe(fields.As<StackingAdjuster>());
    fields.Add("_leftContainer", &CalloutAdjuster::_leftContainer).Required();
    fields.Add("_leftHeading", &CalloutAdjuster::_leftHeading).Required();
    fields.Add("_leftParagraph", &CalloutAdjuster::_leftParagraph).Required();
    fields.Add("_rightContainer", &CalloutAdjuster::_rightContainer).Required();
}

// Every property is written in both cases, so nothing of one arrangement lingers after a switch to
// the other.
void CalloutAdjuster::UpdateLayout() {
    const bool upright = Stacked();
    object().Require<UIKit::AdaptiveLayoutGroup>().SetIsVertical(upright);
    _rightContainer->alignment = upright ? Alignment::MiddleCenter : Alignment::MiddleRight;
    _rightContainer->padding.top = upright ? 16 : 0;
    _leftContainer->alignment = upright ? Alignment::MiddleCenter : Alignment::MiddleLeft;
    _leftHeading->alignment = _leftParagraph->alignment = upright ? Alignment::UpperCenter : Alignment::UpperLeft;
}

void CanvasAdjuster::Describe(Fields<CanvasAdjuster>& fields) {
    Adjuster::Describe(fields.As<Adjuster>());
}

void CanvasAdjuster::UpdateLayout() {
    auto& scaler = object().Require<engine::CanvasScaler>();
    // The two choices use different tests: a horizontal screen that is not a phone gets match 1
    // together with 1440 by 1080.
    scaler.match = IsHorizontalPhone() ? 0 : 1;
    scaler.referenceResolution = IsHorizontal() ? engine::Vec2(1440, 1080) : engine::Vec2(1080, 1440);
}

void ColumnAdjuster::Describe(Fields<ColumnAdjuster>& fields) {
    StackingAdjuster::Describe(fields.As<StackingAdjuster>());
    fields.Add("_topContainer", &ColumnAdjuster::_topContainer).Required();
    fields.Add("_bottomContainer", &ColumnAdjuster::_bottomContainer).Required();
    fields.Add("_leftContainer", &ColumnAdjuster::_leftContainer).Required();
    fields.Add("_rightContainer", &ColumnAdjuster::_rightContainer).Required();
}

// The four containers are roles, not four separate objects: the bottom one may also be the left or
// the right one, which the comparisons at the end rely on.
void ColumnAdjuster::UpdateLayout() {
    auto& group = object().Require<UIKit::AdaptiveLayoutGroup>();
    if (Stacked()) {
        group.SetIsVertical(true);
        group.padding.bottom = 60;
        _topContainer->SetSiblingIndex(0);
        // The last index is the child count less one; other children stay between the two
        // containers.
        _bottomContainer->SetSiblingIndex(static_cast<int>(object().children().size()) - 1);
        if (auto* bottom = _bottomContainer->Get<engine::VerticalLayout>()) bottom->padding = {0, 32, 0, 0};
        return;
    }
    group.SetIsVertical(false);
    group.padding.bottom = 32;
    _leftContainer->SetSiblingIndex(0);
    _rightContainer->SetSiblingIndex(static_cast<int>(object().children().size()) - 1);
    if (_bottomContainer == _rightContainer) {
        if (auto* bottom = _bottomContainer->Get<engine::LayoutGroup>()) bottom->padding.left = 21;
    } else if (_bottomContainer == _leftContainer) {
        if (auto* right = _rightContainer->Get<engine::LayoutGroup>()) right->padding.right = 21;
    }
}

void FooterAdjuster::Describe(Fields<FooterAdjuster>& fields) {
    StackingAdjuster::Describe(fields.As<StackingAdjuster>());
    fields.Add("_leftContainer", &FooterAdjuster::_leftContainer).Required();
    fields.Add("_rightContainer", &FooterAdjuster::_rightContainer).Required();
}

void FooterAdjuster::UpdateLayout() {
    const bool upright = Stacked();
    object().Require<UIKit::AdaptiveLayoutGroup>().SetIsVertical(upright);
    _rightContainer->alignment = upright ? Alignment::MiddleCenter : Alignment::MiddleRight;
    _leftContainer->padding.bottom = upright ? 40 : 0;
    _leftContainer->alignment = upright ? Alignment::MiddleCenter : Alignment::MiddleLeft;
}

void FlexibleGrid3in1Adjuster::Describe(Fields<FlexibleGrid3in1Adjuster>& fields) {
    Adjuster::Describe(fields.As<Adjuster>());
}

// The padding is read once here, unlike in Grid2in1Adjuster, so a later change to the parent's
// padding does not reach the cell width.
void FlexibleGrid3in1Adjuster::OnStart() {
    _paddings = ParentPaddings(object(), _paddings);
}

void FlexibleGrid3in1Adjuster::UpdateLayout() {
    auto& grid = object().Require<engine::GridLayout>();
    const float aspect = OVToolkitUtilities::ScreenUtils::ScreenUtils::GetAspectRatio();
    int columns = 3;
    // The higher limit has to be tested first, since a ratio of 2.6 also passes 1.7. A vertical
    // screen at 2.0 gets two columns, one at 1.5 three, and a screen that is not vertical keeps
    // three at any ratio.
    if (IsVertical() && aspect > 2.5f) {
        columns = 1;
    } else if (IsVertical() && aspect > 1.7f) {
        columns = 2;
    }
    grid.columns = columns;
    if (!object().parent()) return;
    const float width = object().parent()->size().x;
    // Shares out what padding and gaps leave: a width of 1000, paddings of 40 and gaps of 30 in
    // three columns give (1000 - 40 - 60) / 3 = 300.
    grid.cellSize.x = (width - _paddings - grid.spacing.x * (columns - 1)) / columns;
    // The grid has one height for all cells, so the tallest child sets it; with no children it
    // becomes 0.
    float tallest = 0;
    for (const auto& child : object().children()) tallest = std::max(tallest, child->size().y);
    grid.cellSize.y = tallest;
}

void Grid2in1Adjuster::Describe(Fields<Grid2in1Adjuster>& fields) {
    Adjuster::Describe(fields.As<Adjuster>());
    fields.Add("_idealCellSize", &Grid2in1Adjuster::_idealCellSize);
}

void Grid2in1Adjuster::UpdateLayout() {
    auto& grid = object().Require<engine::GridLayout>();
    const float width = ParentWidthOr(object(), "grid");
    // The current value is its own fallback, so a parent without a layout group leaves the last
    // known padding in place.
    _paddings = ParentPaddings(object(), _paddings);
    // Compares the full width, before padding and gap come off, so cells can end up below the
    // ideal size. With an ideal of 400, a width of 799 gives one column and 800 gives two;
    // paddings of 40 and a gap of 20 then leave 370 for each cell.
    const int columns = width < 2 * _idealCellSize ? 1 : 2;
    grid.columns = columns;
    grid.spacing.y = 48;
    grid.cellSize.x = (width - _paddings - grid.spacing.x * (columns - 1)) / columns;
}

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
