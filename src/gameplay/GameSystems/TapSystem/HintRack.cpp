#include "gameplay/GameSystems/TapSystem/HintRack.h"

#include "engine/time/Tweens.h"

ENGINE_COMPONENT(Quillo::HintRack, "HintRack");

namespace Quillo {

using namespace engine;

namespace {

constexpr float kPulseEverySeconds = 9;  // real time, whatever the game's pace
constexpr float kFadeSeconds = 0.3f;
constexpr float kSqueezeSeconds = 0.5f;
constexpr float kSqueezedScale = 0.8f;

}  // namespace

void HintRack::Describe(Fields<HintRack>& fields) {
    fields.Add("_list", &HintRack::_list);
    fields.Add("_hint", &HintRack::_hint).Required();
}

void HintRack::Check() const {
    if (!_hint->Get<Image>()) throw std::runtime_error("_hint: the marker needs an Image");
}

void HintRack::OnStart() {
    Launch(Repeat());
}

Routine HintRack::Repeat() {
    for (;;) {
        co_await RealSeconds(kPulseEverySeconds);
        Image& image = HintImage();
        _actAnim = Sequence(this)
                       .Append(tween::Fade(image, 1, kFadeSeconds))
                       .Append(tween::Scale(*_hint, kSqueezedScale, kSqueezeSeconds))
                       .Append(tween::Scale(*_hint, 1.f, kSqueezeSeconds))
                       .Append(tween::Fade(image, 0, kFadeSeconds));
    }
}

void HintRack::StartHint(const std::string& nameSprite) {
    for (const Ref<Object>& each : _list) {
        if (each && each->name == nameSprite) _skeletonTransform = each;
    }
    if (_skeletonTransform) _moveHint = true;
}

void HintRack::OnLateFrame(float) {
    if (_moveHint && _skeletonTransform) _hint->SetPosition(_skeletonTransform->position());
}

std::optional<Vec2> HintRack::PointedAt() const {
    if (!_moveHint || !_hint || !_hint->active() || HintImage().color.a <= 0) return std::nullopt;
    return Vec2(_hint->position());
}

}  // namespace Quillo
