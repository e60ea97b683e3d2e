// Hides, and keeps touches from, whatever of its object and those below it lies outside its rectangle.
#pragma once

#include "engine/render/Drawable.h"

namespace engine {

class Mask : public Component, public DrawModifier {
public:
    void Modify(DrawScope& scope) const override;
};

}  // namespace engine
