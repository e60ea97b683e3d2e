/*
 * Shows and hides a round's reward by changing its drawing order, so the skeleton itself stays
 * active.
 */
#include "games/Game18/Game18IterationObject.h"

namespace {

constexpr int kRewardHidden = -2;
constexpr int kRewardShown = 5;

}  // namespace

void Game18IterationObject::Describe(engine::Fields<Game18IterationObject>& fields) {
    fields.Add("puzzleSprite", &Game18IterationObject::puzzleSprite).Required();
    fields.Add("skeletalAnimation", &Game18IterationObject::skeletalAnimation).Required();
    fields.Add("skeletonTime", &Game18IterationObject::skeletonTime);
}

void Game18IterationObject::HideSkeletalAnimation() const {
    skeletalAnimation->order = kRewardHidden;
}

void Game18IterationObject::PlaySkeletalAnimation() const {
    // A piece on show has order 10, above this 5, so the controller hides the pieces before it
    // plays the reward.
    skeletalAnimation->order = kRewardShown;
    skeletalAnimation->Play(0, "animation", false);
}
