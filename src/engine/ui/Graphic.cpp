/*
 * Works out the colour in which a graphic shows, from its own colour, its canvas and a button on
 * its object.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    Drawable::Describe(fields.As<Drawable>());
    fields.Add("color", &Graphic::color);
    fields.Add("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::ShownColor() const {
    const Canvas* canvas = Canvas::Of(object());
    // Only the alpha is cleared; Image::Draw returns early on it.
    if (canvas && !canvas->enabled()) return color.WithAlpha(0);
    const auto* button = object().Get<Button>();
    return button && button->enabled() ? color * button->Tint() : color;
}

}  // namespace engine
