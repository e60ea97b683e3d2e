// A marker that pulses now and then over the picture the tap target asks for.
#pragma once

#include "engine/render/Inspection.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace Quillo {

class HintRack : public engine::Component, public engine::Pointing {
public:
    static void Describe(engine::Fields<HintRack>& fields);

    /// Follows the last picture of the list with that name; with none, the marker stays with the one it had.
    void StartHint(const std::string& nameSprite);

    std::optional<engine::Vec2> PointedAt() const override;

    std::vector<engine::Ref<engine::Object>> _list;
    engine::Ref<engine::Object> _hint;

private:
    void Check() const override;
    void OnStart() override;
    void OnLateFrame(float seconds) override;
    engine::Routine Repeat();
    /// Whether a pulse that starts now shows its picture where a child can tap it from start to end: wholly on the
    /// glass and under no button, at the pace the picture moves.
    bool CanPulse() const;
    engine::Image& HintImage() const { return _hint->Require<engine::Image>(); }

    bool _moveHint = false;
    engine::Ref<engine::Object> _skeletonTransform;
    engine::Tween _actAnim;
    std::optional<engine::Vec2> lastPixel;  // where the picture followed was on the screen last frame
    engine::Vec2 pixelsPerSecond{0};
};

}  // namespace Quillo
