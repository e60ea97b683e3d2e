// The shop's things stand in one of four places, chosen by how wide the screen is.
#pragma once

#include "engine/base/Math.h"

namespace Quillo {

/// The four places of one thing, narrowest screen first.
struct ShopPlaces {
    engine::Vec3 lessTablet, tablet, notPhone, phone;
};

/// The place for this screen, by its width over height rounded to two decimals; logs which it chose.
engine::Vec3 PlaceForScreen(const ShopPlaces& places);
/// The same for a given width over height.
engine::Vec3 PlaceForRatio(const ShopPlaces& places, float ratio);

}  // namespace Quillo
