#include "games/Game29/MoveCamera.h"

#include "engine/time/Tweens.h"

namespace Quillo {

namespace {

constexpr float kHighest = 20.17f;  // the camera's world y that shows the top of the tree

}  // namespace

ENGINE_COMPONENT(MoveCamera, "MoveCamera");

void MoveCamera::Describe(engine::Fields<MoveCamera>& fields) {
    fields.Add("targetPos", &MoveCamera::targetPos);
}

void MoveCamera::MoveUp(float position, float duration) {
    targetPos = std::min(transform().position().y + position, kHighest);
    engine::tween::MoveY(transform(), targetPos, duration);
}

}  // namespace Quillo
