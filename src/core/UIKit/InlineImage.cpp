/*
 * Recomputes its height from its current width in every frame.
 */
#include "core/UIKit/InlineImage.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

ENGINE_COMPONENT(InlineImage, "InlineImage");

void InlineImage::Describe(engine::Fields<InlineImage>& fields) {
    Image::Describe(fields.As<Image>());
}

void InlineImage::OnFrame(float) {
    if (!picture) return;
    const float width = object().size().x;
    // A picture of 200 by 100 at width 300 gets the height 300 * 100 / 200 = 150.
    object().SetSize({width, width * picture->size().y / picture->size().x});
}

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
