// The base of every component that rearranges a piece of interface for the screen's shape.
#pragma once

#include "core/UIKit/UIKitConfig.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

/// Something that can lay itself out again for the present screen.
class IAdaptive {
public:
    virtual ~IAdaptive() = default;
    virtual void UpdateLayout() = 0;
};

/// At the end of every frame in which its rectangle got a size or changed it, while its object is active, it runs
/// `UpdateLayout`; once for each such notice. The predicates read the screen afresh at every call.
class Adjuster : public engine::LayoutComponent {
public:
    static void Describe(engine::Fields<Adjuster>& fields);

    /// Not a phone by the toolkit's device class.
    bool IsTablet() const;
    /// A square screen counts as horizontal.
    bool IsHorizontal() const;
    bool IsVertical() const { return !IsHorizontal(); }
    bool IsVerticalPhone() const { return !IsTablet() && IsVertical(); }
    bool IsHorizontalPhone() const { return !IsTablet() && IsHorizontal(); }
    bool IsVerticalTablet() const { return IsTablet() && IsVertical(); }
    bool IsHorizontalTablet() const { return IsTablet() && IsHorizontal(); }

    virtual void UpdateLayout() {}

protected:
    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override { _isActivationProcessComplete = false; }
    void OnSizeChanged() override { LayOutAtEndOfFrame(); }

    std::shared_ptr<UIKitConfig> _uiKitConfig;
    bool _isActivationProcessComplete = false;  // true while enabled

private:
    void LayOutAtEndOfFrame();
    engine::Routine UpdateAtEndOfFrame();
};

/// Aligns a label one way on a phone held upright and another way on every other screen.
class TextAdjuster : public Adjuster {
public:
    static void Describe(engine::Fields<TextAdjuster>& fields);
    void UpdateLayout() override;

private:
    engine::Ref<engine::Text> _textField;
    engine::Alignment _baseAlignment = engine::Alignment::MiddleCenter;
    engine::Alignment _alignment = engine::Alignment::MiddleCenter;
};

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
