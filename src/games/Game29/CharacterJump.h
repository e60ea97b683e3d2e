// The climber of the tree-climbing game: it jumps from branch to branch, and cheers when it is tapped.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/input/Handlers.h"
#include "engine/skeleton/Skeleton.h"

class HintManager;

namespace Quillo {

class Game29Controller;
class MoveCamera;

class CharacterJump : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Fields<CharacterJump>& fields);

    /// Jumps to the landing spot of the next orange, with the camera following.
    void PlayerJump();
    void JumpLeft();
    void JumpRight();
    /// The climb is over: a happy dance, and no more taps.
    void FinalAnimations();
    engine::Routine EnableClickable(float duration);
    static float DifferenceBetweenValues(float current, float target) { return std::abs(target - current); }

    void OnPointerDown(engine::PointerEvent&) override {}
    void OnPointerUp(engine::PointerEvent& event) override;

    bool isClickable = true;  // taps on the climber count only while set

private:
    /// The animations of a jump that leaves facing one way and lands facing the other.
    void Jump(const char* take, const char* start, const char* finish, const char* landed);

    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::Vec3 positionToJump{0};
    float jumpDuration = 1;  // seconds of a jump and of the camera's follow
    engine::Ref<Game29Controller> gameController;
    engine::Ref<MoveCamera> moveCamera;
    std::shared_ptr<engine::Clip> jumpSound;
    std::shared_ptr<engine::Clip> happySound;
    engine::Ref<HintManager> hintManager;
    float moveCameraValue = 0;  // the height of the jump under way
};

}  // namespace Quillo
