// A pirate of game 27: its animated figure, the area a group is dropped on, and where its piece lands each round.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace Quillo {

/// The figure plays on track 0 (what it holds) and track 1 (how it moves); it starts at scale 0.
struct PirateObject {
    static void Describe(engine::Fields<PirateObject>& fields);

    void SetPosition(engine::Vec3 spawnPosition) const;
    void ShowCharacter(float duration) const;
    void HideCharacter(float duration) const;
    void PlayCorrectAnimation(const std::string& itemKey) const;
    void PlayWrongAnimation() const;

    engine::Ref<engine::Skeleton> skeletalAnimation;
    engine::Ref<engine::Object> dropArea;
    std::vector<engine::Ref<engine::Object>> finalPositionTransform;  // one for each round
};

}  // namespace Quillo
