/*
 * Picks one of four stored positions by the screen's aspect ratio and moves the object there once,
 * on creation. A later change of shape is followed only if SetupPositions is called again.
 */
#include "games/Game25/MovePositions.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace Quillo {

using namespace engine;

namespace {

constexpr float kLongPhoneRatio = 1.90f, kPhoneRatio = 1.78f, kBetweenRatio = 1.55f;

/// To two decimals, halves to even (the default rounding), so that a ratio and its threshold compare alike.
float Hundredths(float value) {
    // A 16:9 screen has 1.7778, which falls short of 1.78 as it stands; rounded, it reaches the
    // threshold and counts as a phone.
    return std::nearbyint(value * 100) / 100;
}

}  // namespace

ENGINE_COMPONENT(MovePositions, "MovePositions");

void MovePositions::Describe(Fields<MovePositions>& fields) {
    fields.Add("_tablet", &MovePositions::_tablet);
    fields.Add("_lessPhoneMoreTablet", &MovePositions::_lessPhoneMoreTablet);
    fields.Add("_phone", &MovePositions::_phone);
    fields.Add("_longPhone", &MovePositions::_longPhone);
}

void MovePositions::SetupPositions() {
    const float ratio = Hundredths(Screen::Get().aspect());
    Vec3 target = _tablet;
    // The tests run from the widest down and the first match wins, so 2.17 is a long phone, 1.6 is
    // in between, and 1.33 keeps the tablet position set above.
    if (ratio >= Hundredths(kLongPhoneRatio)) {
        Log("CASE 4 LongPhones");
        target = _longPhone;
    } else if (ratio >= Hundredths(kPhoneRatio)) {
        Log("CASE 3 Phones");
        target = _phone;
    } else if (ratio >= Hundredths(kBetweenRatio)) {
        Log("CASE 2 BETWEEN PHONE AND TABLET");
        target = _lessPhoneMoreTablet;
    } else {
        Log("CASE 1 IPAD");
    }
    transform().SetPosition(target);
}

}  // namespace Quillo
