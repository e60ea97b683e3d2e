/*
 * Lays out the parents' menu and its entries for the shape of the screen. MenuAdjuster compares
 * the screen size with the one it last laid out for, both in UpdateLayout and late in the frame,
 * and on a change restores neutral values before applying either the side column or the sliding
 * panel. It then lays out the back entry and the listed ones, which choose their own label and
 * marker size. SwitchMenu works on the panel alone, taking the object's active flag as open or
 * closed.
 */
#include "parents/ForParents/Menu/MenuAdjuster.h"

#include "core/ScreenUtils/OVTweener.h"
#include "core/ScreenUtils/ToolkitScreenUtils.h"
#include "engine/render/Screen.h"
#include "engine/time/Tweens.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

using engine::Alignment;
using engine::Fields;
using OrvelUtils::OVToolkitUtilities::ScreenUtils::OVTweener;

ENGINE_COMPONENT(MenuItemAdjuster, "MenuItemAdjuster");
ENGINE_COMPONENT(MenuAdjuster, "MenuAdjuster");

namespace {

constexpr float kHeaderMinHeight = 160;
constexpr float kMinMenuWidth = 160;
constexpr float kPanelHeight = 1440;  // the canvas's height on an upright screen
constexpr float kTabletPointerWidth = 140;
constexpr float kPointerWidth = 600;

void ScaleTo(engine::Object& object, float factor) {
    object.scale = engine::Vec3(factor, factor, 1);
}

}  // namespace

void MenuItemAdjuster::Describe(Fields<MenuItemAdjuster>& fields) {
    Adjuster::Describe(fields.As<Adjuster>());
    fields.Add("_button", &MenuItemAdjuster::_button).Required();
    fields.Add("_itemName", &MenuItemAdjuster::_itemName).Required();
    fields.Add("_smallName", &MenuItemAdjuster::_smallName).Required();
    fields.Add("_pointer", &MenuItemAdjuster::_pointer).Required();
}

// May be called again on the same entry: the old click subscription is dropped before the new one
// is made, so one click runs one callback. Both labels get the name, since the layout only chooses
// which of them shows. Without an icon the picture and size stay as they were.
void MenuItemAdjuster::Init(engine::Ref<engine::Object> pageObject, std::shared_ptr<engine::Picture> icon,
                            std::function<void(MenuItemAdjuster&)> callback, const std::string& name) {
    for (const engine::Ref<engine::Object>& label : {_itemName, _smallName}) {
        if (auto* text = label->Get<engine::Text>()) text->SetText(name);
    }
    page = std::move(pageObject);
    if (icon) {
        if (auto* image = _button->object().Get<engine::Image>()) image->picture = icon;
        object().SetSize(icon->size());
    }
    if (clickSubscription) _button->Clicked.Unsubscribe(clickSubscription);
    clickSubscription = _button->Clicked.Subscribe(this, [this, callback = std::move(callback)] {
        if (callback) callback(*this);
    });
}

// Touches this entry alone: one selected earlier keeps its page and marker until its own ResetItem
// runs. The page may be null, and then only the button and marker change.
void MenuItemAdjuster::Activate() {
    _button->ChangeState();
    if (page) page->SetActive(true);
    _pointer->object().SetActive(true);
}

void MenuItemAdjuster::ResetItem() {
    _pointer->object().SetActive(false);
    if (page) page->SetActive(false);
    _button->ResetState();
}

void MenuItemAdjuster::SetNameState(bool shown) {
    _itemName->SetActive(shown);
}

void MenuItemAdjuster::UpdateLayout() {
    _itemName->SetActive(false);
    _smallName->SetActive(false);
    engine::Object& button = _button->object();
    engine::Object& pointer = _pointer->object();
    const float buttonX = button.anchoredPosition().x;
    const float pointerHeight = pointer.size().y;
    _pointer->radii.resize(4, 0);
    if (IsHorizontalTablet()) {
        _smallName->SetActive(true);
        _pointer->radii[1] = _pointer->radii[2] = s_menuCornersRadius;
        pointer.SetSize({kTabletPointerWidth, pointerHeight});
        button.SetAnchoredPosition({buttonX, 16});
    } else {
        _pointer->radii[1] = _pointer->radii[2] = 0;
        _itemName->SetActive(true);
        pointer.SetSize({kPointerWidth, pointerHeight});
        button.SetAnchoredPosition({buttonX, 0});
    }
    // The marker draws its new corners from the next frame; switching it twice leaves it as it was.
    const bool shown = pointer.activeSelf();
    pointer.SetActive(!shown);
    pointer.SetActive(shown);
}

void MenuAdjuster::Describe(Fields<MenuAdjuster>& fields) {
    Adjuster::Describe(fields.As<Adjuster>());
    fields.Add("_menuTop", &MenuAdjuster::_menuTop).Required();
    fields.Add("_back", &MenuAdjuster::_back).Required();
    fields.Add("_viewport", &MenuAdjuster::_viewport).Required();
    fields.Add("_menuItemsContainer", &MenuAdjuster::_menuItemsContainer).Required();
    fields.Add("_fadeButton", &MenuAdjuster::_fadeButton).Required();
    fields.Action("SwitchMenu", &MenuAdjuster::SwitchMenu);
}

// The back entry sits in a block and that block in the header row, so the row is its grandparent.
// Null when either level is missing, which callers check.
engine::Object* MenuAdjuster::HeaderRow() const {
    engine::Object* block = _back->object().parent();
    return block ? block->parent() : nullptr;
}

engine::VerticalLayout* MenuAdjuster::BackBlock() const {
    engine::Object* block = _back->object().parent();
    return block ? block->Get<engine::VerticalLayout>() : nullptr;
}

float MenuAdjuster::MenuTopHeight() const {
    return _menuTop->size().y;
}

// Compares laid-out heights, so it is of use only once the groups have their sizes; equal heights
// still scroll. UpdateLayout switches scrolling back on, so this has to be called again after it.
void MenuAdjuster::SetScrollRectState() {
    _viewport->vertical = _viewport->object().size().y <= _menuItemsContainer->object().size().y;
}

void MenuAdjuster::SetNames(bool shown) {
    _back->SetNameState(shown);
    for (const auto& child : _menuItemsContainer->object().children()) {
        if (auto* item = child->Get<MenuItemAdjuster>()) item->SetNameState(shown);
    }
}

void MenuAdjuster::UpdateLayout() {
    const engine::Vec2 screen = engine::Screen::Get().size();
    if (screen == laidOutFor) return;
    // Stored before the work starts, so a call that comes back here during the layout returns at
    // once.
    laidOutFor = screen;
    // A slide under way would finish the old shape's panel: it ends here, and the new shape decides.
    engine::tween::Kill(object());
    engine::Object* header = HeaderRow();
    // The two layouts change only some of these values, so all are first put back to a common
    // start. The header row is one case: PanelLayout hides it and SideColumnLayout does not show
    // it again.
    if (header) header->SetActive(true);
    _fadeButton->SetActive(false);
    ScaleTo(object(), 1);
    engine::VerticalLayout* back = BackBlock();
    if (back) ScaleTo(back->object(), 1);
    ScaleTo(_menuItemsContainer->object(), 1);
    if (header) {
        if (auto* element = header->Get<engine::LayoutElement>()) element->minHeight = kHeaderMinHeight;
    }
    if (back) back->alignment = Alignment::MiddleRight;
    engine::Padding& padding = _menuItemsContainer->padding;
    _menuItemsContainer->alignment = Alignment::UpperRight;
    padding.right = s_itemsPaddingRight;
    // Neither layout changes the bottom padding, so it serves as the resting value for top and
    // left.
    padding.top = padding.left = padding.bottom;
    _viewport->vertical = true;
    if (IsHorizontal()) {
        SideColumnLayout();
    } else {
        PanelLayout();
    }
    // The entries' own rectangles keep their size through a turn, so they are laid out from here.
    _back->UpdateLayout();
    for (const auto& child : _menuItemsContainer->object().children()) {
        if (auto* item = child->Get<MenuItemAdjuster>()) item->UpdateLayout();
    }
}

void MenuAdjuster::OnLateFrame(float) {
    if (engine::Screen::Get().size() != laidOutFor) UpdateLayout();
}

void MenuAdjuster::SideColumnLayout() {
    const engine::Screen& screen = engine::Screen::Get();
    if (_isActivationProcessComplete) object().SetSiblingIndex(0);
    object().SetActive(true);
    _menuTop->SetActive(false);
    engine::LayoutElement& element = Element();
    element.ignoreLayout = false;
    engine::Object* header = HeaderRow();
    engine::VerticalLayout* back = BackBlock();
    float factor = 1;
    if (IsHorizontalPhone()) {
        // The divisor is the screen's width once its height is scaled to 1080. At 2400 by 1080
        // that is 2400, so the factor is 0.6, the column 0.6 × 636 = 381.6 wide and the header at
        // least 129.6 high. A wider shape gets a smaller factor.
        factor = 1440 / (screen.width() * 1080.0f / screen.height());
        element.preferredWidth = element.minWidth = factor * s_phoneMenuWidth;
        if (header) {
            if (auto* headerElement = header->Get<engine::LayoutElement>()) headerElement->minHeight = factor * 216;
        }
        if (back) back->alignment = Alignment::MiddleLeft;
        _menuItemsContainer->alignment = Alignment::UpperLeft;
        _menuItemsContainer->padding.top = s_itemsHorizontalPhonePaddingTop;
        SetNames(true);
    } else {
        _menuItemsContainer->padding.top = s_itemsHorizontalPaddingTop;
        element.preferredWidth = element.minWidth = s_tabletMenuWidth;
        SetNames(false);
    }
    if (back) ScaleTo(back->object(), factor);
    ScaleTo(_menuItemsContainer->object(), factor);
    // The fixed 216 is above this floor, so it acts on phones alone, once the factor falls below
    // 160 / 636, about 0.25.
    if (element.minWidth < kMinMenuWidth) element.preferredWidth = element.minWidth = kMinMenuWidth;
}

// Leaves the panel closed and out of its parent's layout, with size and place set by hand. A turn
// to upright therefore always ends with a closed panel, and the next SwitchMenu opens it.
void MenuAdjuster::PanelLayout() {
    const engine::Screen& screen = engine::Screen::Get();
    if (_isActivationProcessComplete) object().SetSiblingIndex(_menuTop->SiblingIndex() + 1);
    object().SetActive(false);
    _menuTop->SetActive(true);
    engine::LayoutElement& element = Element();
    element.ignoreLayout = true;
    const float aspect = OVToolkitUtilities::ScreenUtils::ScreenUtils::GetAspectRatio();
    const float share = aspect >= 2.5f ? 0.7f : IsTablet() ? 0.35f : 0.6f;
    object().anchoring.min = object().anchoring.max = {0, 0.5f};
    object().anchoring.pivot = {0, 0.5f};
    // The width is a share of the canvas at a height of 1440. A 1080 by 2160 screen is 720 canvas
    // units wide, and a share of 0.6 gives a panel of 432.
    object().SetSize({screen.width() * 1440.0f / screen.height() * share, kPanelHeight});
    object().SetAnchoredPosition({0, 0});
    _menuItemsContainer->alignment = Alignment::UpperLeft;
    _menuItemsContainer->padding.top = _menuItemsContainer->padding.left = s_itemsVerticalPaddingTop;
    engine::Object* header = HeaderRow();
    engine::VerticalLayout* back = BackBlock();
    // An upright tablet keeps the top padding of 80 from above and sets left to 0; other upright
    // screens replace both, with 120 and 34. The tablet's 381.6, 129.6 and 0.6 equal what a
    // sideways phone of 2400 by 1080 gets in SideColumnLayout.
    if (IsVerticalTablet()) {
        element.preferredWidth = element.minWidth = 381.6f;
        if (header) {
            if (auto* headerElement = header->Get<engine::LayoutElement>()) headerElement->minHeight = 129.6f;
        }
        if (back) {
            back->alignment = Alignment::MiddleLeft;
            ScaleTo(back->object(), 0.6f);
        }
        ScaleTo(_menuItemsContainer->object(), 0.6f);
        _menuItemsContainer->padding.left = 0;
    } else {
        ScaleTo(_menuItemsContainer->object(), 0.75f);
        _menuItemsContainer->padding.top = 120;
        _menuItemsContainer->padding.left = 34;
    }
    SetNames(true);
    if (header) header->SetActive(false);
}

void MenuAdjuster::SwitchMenu() {
    if (IsHorizontal()) return;
    if (object().activeSelf()) {
        OVTweener::HideWithSlide(object());
        _fadeButton->SetActive(false);
    } else {
        OVTweener::ShowWithSlide(object());
        _fadeButton->SetActive(true);
        // Aims one place before the panel; a panel that is the first sibling would give -1, which
        // is raised to 0.
        _fadeButton->SetSiblingIndex(std::max(0, object().SiblingIndex() - 1));
    }
    for (const auto& child : _menuItemsContainer->object().children()) {
        if (auto* item = child->Get<MenuItemAdjuster>()) item->UpdateLayout();
    }
}

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
