/*
 * Places, scales and animates one pirate's figure. Both reactions play once on track 1 and queue
 * idle behind them, so a cheer or a frown ends by itself. What the pirate holds loops on track 0
 * and lasts until HideCharacter has shrunk the figure.
 */
#include "games/Game27/PirateObject.h"

#include "engine/time/Tweens.h"

namespace Quillo {

using namespace engine;

namespace {

constexpr float kBackToIdle = 1;  // seconds after the start of a cheer or a frown

}  // namespace

void PirateObject::Describe(Fields<PirateObject>& fields) {
    fields.Add("skeletalAnimation", &PirateObject::skeletalAnimation).Required();
    fields.Add("dropArea", &PirateObject::dropArea).Required();
    fields.Add("finalPositionTransform", &PirateObject::finalPositionTransform);
}

void PirateObject::SetPosition(Vec3 spawnPosition) const {
    skeletalAnimation->object().SetPosition(spawnPosition);
}

void PirateObject::ShowCharacter(float duration) const {
    tween::Scale(skeletalAnimation->object(), 1.f, duration);
    skeletalAnimation->Play(1, "idle", true);
}

void PirateObject::HideCharacter(float duration) const {
    // Track 0 is reset only at scale 0, so the held thing does not vanish while the figure can be
    // seen. The callback holds its own reference to the skeleton and does not need this struct.
    tween::Scale(skeletalAnimation->object(), 0.f, duration).Then(skeletalAnimation, [figure = skeletalAnimation] {
        figure->Play(0, "idle", true);
    });
}

void PirateObject::PlayCorrectAnimation(const std::string& itemKey) const {
    skeletalAnimation->Play(0, itemKey, true);
    skeletalAnimation->Play(1, "right", false);
    skeletalAnimation->Queue(1, "idle", true, kBackToIdle);
}

void PirateObject::PlayWrongAnimation() const {
    skeletalAnimation->Play(1, "wrong", false);
    skeletalAnimation->Queue(1, "idle", true, kBackToIdle);
}

}  // namespace Quillo
