// Takes the colour out of its object's image or sprite, and puts it back.
#pragma once

#include "engine/render/Drawable.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class Decolorer : public engine::Component {
public:
    static void Describe(engine::Fields<Decolorer>& fields);

    void Color();
    void Decolor(engine::Material material);
    void Decolor(bool hasDuration);

private:
    void OnCreate() override;

    engine::Material _decolorMaterial = engine::Material::Grey;
    engine::Material _decolorWithDurationMaterial = engine::Material::Grey;
    engine::Material _defaultMaterial = engine::Material::Normal;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
