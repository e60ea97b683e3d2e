// The link opener for link tags inside a rich-text label on its object: a pressed link is dimmed.
#pragma once

#include "core/Components/LinkOpener.h"
#include "engine/input/Handlers.h"

namespace OVToolkitUtilities::OVToolkitUtilities::RichText {

class LinkOpenerRichText : public AppUtils::Components::LinkOpener,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler,
                           public engine::PointerExitHandler,
                           public engine::PointerClickHandler {
public:
    static void Describe(engine::Fields<LinkOpenerRichText>& fields);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    /// On a build for the Amazon store, addresses in the label lead to that build's site.
    void OnStart() override;

private:
    void Undim();

    std::string _alphaTag = "<alpha=#BB>";  // about 73 % opacity
};

}  // namespace OVToolkitUtilities::OVToolkitUtilities::RichText
