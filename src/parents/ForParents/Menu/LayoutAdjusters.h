// The smaller responsive layouts of the parents' pages: content blocks in two columns or one, and groups, grids and
// the canvas that change their axis, alignment, padding or size with the screen's shape.
#pragma once

#include "core/UIKit/AdaptiveLayoutGroup.h"
#include "core/UIKit/Adjuster.h"
#include "engine/ui/LayoutGroups.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

namespace UIKit = ::OrvelUtils::OVToolkitUIElements::UIKit;

/// Blocks deal out to two columns as 0, 3, 4, 7, 8, … on the left and 1, 2, 5, 6, … on the right, and gather back
/// into one column in their first order. A block named "...ImageBlock..." holds a gallery as its first grandchild.
class TwoOneColumnsAdjuster : public UIKit::Adjuster {
public:
    static void Describe(engine::Fields<TwoOneColumnsAdjuster>& fields);
    void UpdateLayout() override;

private:
    void ResetGalleries();
    void AdjustGalleries();

    float _switchThreshold = 1200;
    engine::Ref<engine::Object> _leftContainer;
    engine::Ref<engine::Object> _rightContainer;
};

/// Lays its pieces side by side, except on an upright phone, or wherever its own width is below `_stackBelow`, where
/// it stacks them as on an upright phone: beside a picture or a button there would be no room for lines of words.
class StackingAdjuster : public UIKit::Adjuster {
public:
    static void Describe(engine::Fields<StackingAdjuster>& fields);

protected:
    bool Stacked() const;

private:
    float _stackBelow = 0;  // scene setting, in the units of the canvas; 0 stacks by the screen's shape alone
};

class CalloutAdjuster : public StackingAdjuster {
public:
    static void Describe(engine::Fields<CalloutAdjuster>& fields);
    void UpdateLayout() override;

private:
    engine::Ref<engine::VerticalLayout> _leftContainer, _leftHeading, _leftParagraph, _rightContainer;
};

class CanvasAdjuster : public UIKit::Adjuster {
public:
    static void Describe(engine::Fields<CanvasAdjuster>& fields);
    void UpdateLayout() override;
};

class ColumnAdjuster : public StackingAdjuster {
public:
    static void Describe(engine::Fields<ColumnAdjuster>& fields);
    void UpdateLayout() override;

private:
    engine::Ref<engine::Object> _topContainer, _bottomContainer, _leftContainer, _rightContainer;
};

class FooterAdjuster : public StackingAdjuster {
public:
    static void Describe(engine::Fields<FooterAdjuster>& fields);
    void UpdateLayout() override;

private:
    engine::Ref<engine::HorizontalLayout> _leftContainer, _rightContainer;
};

class FlexibleGrid3in1Adjuster : public UIKit::Adjuster {
public:
    static void Describe(engine::Fields<FlexibleGrid3in1Adjuster>& fields);
    void UpdateLayout() override;

private:
    void OnStart() override;

    float _paddings = 0;
};

class Grid2in1Adjuster : public UIKit::Adjuster {
public:
    static void Describe(engine::Fields<Grid2in1Adjuster>& fields);
    void UpdateLayout() override;

private:
    float _idealCellSize = 400;
    float _paddings = 0;
};

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
