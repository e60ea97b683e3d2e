/*
 * Maps an aspect ratio to one of four places by testing thresholds from the widest down, so their
 * order matters.
 */
#include "games/Game26/ShopScreen.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace Quillo {

Vec3 PlaceForRatio(const ShopPlaces& places, float ratio) {
    // Rounding lets common screens meet the limits: 1920 by 1080 is 1.7778, which becomes 1.78 and
    // counts as a phone.
    const double rounded = std::nearbyint(static_cast<double>(ratio) * 100) / 100;  // halves go to the even
    if (rounded >= 1.78) {
        Log("CASE 3 MORE PHONES");
        return places.phone;
    }
    if (rounded >= 1.55) {
        Log("CASE 2 NOT PHONE");
        return places.notPhone;
    }
    if (rounded >= 1.33) {
        Log("CASE IPAD");
        return places.tablet;
    }
    Log("CASE Less IPAD");
    return places.lessTablet;
}

Vec3 PlaceForScreen(const ShopPlaces& places) {
    return PlaceForRatio(places, Screen::Get().aspect());
}

}  // namespace Quillo
