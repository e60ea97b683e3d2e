// Slides its object between two world positions, along x when they differ in x and otherwise along y.
#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Ease.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class TweenMover : public engine::Component {
public:
    static void Describe(engine::Fields<TweenMover>& fields);

    float Duration() const { return _duration; }
    void SetAppearPositionY(float appearPositionY) { _appearPosition.y = appearPositionY; }
    void Show() { SlideTo(_appearPosition, _appearEase); }
    void Hide() { SlideTo(_hidePosition, _hideEase); }

private:
    void SlideTo(engine::Vec3 position, engine::Ease ease);

    engine::Vec3 _appearPosition{0};
    engine::Vec3 _hidePosition{0};
    engine::Ease _appearEase = engine::Ease::OutSine;
    engine::Ease _hideEase = engine::Ease::InSine;
    float _duration = 0.5f;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
