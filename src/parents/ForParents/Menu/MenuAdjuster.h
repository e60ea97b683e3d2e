// The parents' menu: a side column beside the pages on a screen held sideways, a panel that slides in from the left
// on an upright one; and each of its entries, with its icon, labels and selection marker.
#pragma once

#include <functional>

#include "core/UIKit/Adjuster.h"
#include "core/UIKit/StateButton.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

namespace UIKit = ::OrvelUtils::OVToolkitUIElements::UIKit;

class MenuItemAdjuster : public UIKit::Adjuster {
public:
    static void Describe(engine::Fields<MenuItemAdjuster>& fields);

    static constexpr float s_menuCornersRadius = 19;

    void Init(engine::Ref<engine::Object> page, std::shared_ptr<engine::Picture> icon,
              std::function<void(MenuItemAdjuster&)> callback, const std::string& name);
    /// Presses the button and shows the page and the marker.
    void Activate();
    /// Hides the marker and the page and releases the button.
    void ResetItem();
    void SetNameState(bool shown);
    void UpdateLayout() override;
    void UpdateLayoutManually() { UpdateLayout(); }
    const engine::Ref<engine::Object>& Page() const { return page; }

private:
    engine::Ref<UIKit::StateButton> _button;
    engine::Ref<engine::Object> _itemName;
    engine::Ref<engine::Object> _smallName;
    engine::Ref<engine::Image> _pointer;
    engine::Ref<engine::Object> page;
    int clickSubscription = 0;
};

class MenuAdjuster : public UIKit::Adjuster {
public:
    static void Describe(engine::Fields<MenuAdjuster>& fields);

    static constexpr float s_itemsPaddingRight = 34;
    static constexpr float s_itemsVerticalPaddingTop = 80;
    static constexpr float s_itemsHorizontalPaddingTop = 48;
    static constexpr float s_itemsHorizontalPhonePaddingTop = 50;
    static constexpr float s_tabletMenuWidth = 216;
    static constexpr float s_phoneMenuWidth = 636;

    void UpdateLayout() override;
    /// Opens or closes the panel on an upright screen; does nothing on a screen held sideways.
    void SwitchMenu();
    float MenuTopHeight() const;
    /// Lets the entries scroll only when they do not all fit.
    void SetScrollRectState();

private:
    /// A turn of the screen changes no size of an open panel: the shape itself is watched.
    void OnLateFrame(float) override;
    void SideColumnLayout();
    void PanelLayout();
    void SetNames(bool shown);
    engine::Object* HeaderRow() const;
    engine::VerticalLayout* BackBlock() const;
    engine::LayoutElement& Element() const { return object().Require<engine::LayoutElement>(); }

    engine::Ref<engine::Object> _menuTop;
    engine::Ref<MenuItemAdjuster> _back;
    engine::Ref<engine::ScrollView> _viewport;
    engine::Ref<engine::VerticalLayout> _menuItemsContainer;
    engine::Ref<engine::Object> _fadeButton;
    /// The screen size of the last layout. The panel's own sliding in, which makes its rectangle appear, must not
    /// close it again: only a new screen shape lays the menu out afresh, open or closed.
    engine::Vec2 laidOutFor{0};
};

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
