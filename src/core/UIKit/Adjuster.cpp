/*
 * Puts each new layout off to the end of the frame. Enabling or a size change starts a routine
 * that waits for that moment and then calls the virtual UpdateLayout, in which a subclass such as
 * TextAdjuster applies what the screen predicates tell it.
 */
#include "core/UIKit/Adjuster.h"

#include "core/ScreenUtils/ToolkitScreenUtils.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

using Device = OVToolkitUtilities::ScreenUtils::ScreenUtils;

ENGINE_COMPONENT(TextAdjuster, "TextAdjuster");

void Adjuster::Describe(engine::Fields<Adjuster>& fields) {
    fields.Add("_uiKitConfig", &Adjuster::_uiKitConfig);
}

bool Adjuster::IsTablet() const {
    // Every device class other than Phone counts as a tablet here.
    return Device::GetDeviceType() != OVToolkitUtilities::ScreenUtils::ScreenType::Phone;
}

bool Adjuster::IsHorizontal() const {
    const engine::Screen& screen = engine::Screen::Get();
    return screen.width() >= screen.height();
}

void Adjuster::OnEnable() {
    LayoutComponent::OnEnable();
    _isActivationProcessComplete = true;
    // A rectangle that appears has just been given its size.
    LayOutAtEndOfFrame();
}

void Adjuster::LayOutAtEndOfFrame() {
    // A size notice for an inactive object starts nothing; OnEnable asks for the layout when it
    // appears.
    if (object().active()) Start(UpdateAtEndOfFrame());
}

engine::Routine Adjuster::UpdateAtEndOfFrame() {
    co_await engine::EndOfFrame();
    UpdateLayout();
}

void TextAdjuster::Describe(engine::Fields<TextAdjuster>& fields) {
    Adjuster::Describe(fields.As<Adjuster>());
    fields.Add("_textField", &TextAdjuster::_textField).Required();
    fields.Add("_baseAlignment", &TextAdjuster::_baseAlignment);
    fields.Add("_alignment", &TextAdjuster::_alignment);
}

void TextAdjuster::UpdateLayout() {
    // A tablet held upright and a phone on its side both get _baseAlignment.
    _textField->alignment = IsVerticalPhone() ? _alignment : _baseAlignment;
}

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
