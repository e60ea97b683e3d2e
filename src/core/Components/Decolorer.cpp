/*
 * Swaps the material of the Image and the Sprite on its object, whichever are there. The material
 * found at creation is kept, and Color goes back to it through the same Decolor that sets the
 * others.
 */
#include "core/Components/Decolorer.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(Decolorer, "Decolorer");

void Decolorer::Describe(Fields<Decolorer>& fields) {
    fields.Add("_decolorMaterial", &Decolorer::_decolorMaterial);
    fields.Add("_decolorWithDurationMaterial", &Decolorer::_decolorWithDurationMaterial);
    fields.Action("Color", &Decolorer::Color);
    // Decolor is overloaded, so the argument type picks the overload and each gets its own action
    // name.
    fields.Action<Decolorer, bool>("Decolor", &Decolorer::Decolor);
    fields.Action<Decolorer, Material>("DecolorWith", &Decolorer::Decolor);
}

void Decolorer::OnCreate() {
    if (const auto* image = object().Get<Image>()) _defaultMaterial = image->material;
    // Read second, so the sprite's material wins when the object has both.
    if (const auto* sprite = object().Get<Sprite>()) _defaultMaterial = sprite->material;
}

void Decolorer::Color() {
    Decolor(_defaultMaterial);
}

void Decolorer::Decolor(Material material) {
    if (auto* image = object().Get<Image>()) image->material = material;
    if (auto* sprite = object().Get<Sprite>()) sprite->material = material;
}

void Decolorer::Decolor(bool hasDuration) {
    Decolor(hasDuration ? _decolorWithDurationMaterial : _decolorMaterial);
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
