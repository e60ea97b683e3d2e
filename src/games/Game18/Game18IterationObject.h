// One round of the picture-puzzle game: its picture, and the reward that the finished picture turns into.
#pragma once

#include "engine/render/Picture.h"
#include "engine/skeleton/Skeleton.h"

struct Game18IterationObject {
    static void Describe(engine::Fields<Game18IterationObject>& fields);

    void HideSkeletalAnimation() const;
    void PlaySkeletalAnimation() const;

    std::shared_ptr<engine::Picture> puzzleSprite;
    engine::Ref<engine::Skeleton> skeletalAnimation;
    float skeletonTime = 2.5f;  // seconds the reward plays before the picture leaves
};
