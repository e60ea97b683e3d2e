// The steps that play one tween: move, jump, turn, scale, rock, and fade a picture or a group. Stopping one kills
// its tween where it is, without completing it.
#pragma once

#include "engine/time/Tween.h"
#include "engine/time/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

/// The common part: the running tween, and its end completing the step.
class TweenProcess : public ProcessBase {
public:
    void StopProcess() override;
    /// Kills the running tween without completing it; the step's state is left as it is.
    void StopTween();

protected:
    void Play(const engine::Tween& made);
    engine::Tween tween;
};

class FadeProcess : public TweenProcess {
public:
    static void Describe(engine::Fields<FadeProcess>& fields);
    void StartProcess() override;

    float fade = 0;
    engine::Ref<engine::Image> targetImage;
};

class CanvasGroupFadeProcess : public TweenProcess {
public:
    static void Describe(engine::Fields<CanvasGroupFadeProcess>& fields);
    void StartProcess() override;

    float fade = 0;
    engine::Ref<engine::CanvasGroup> targetCanvasGroup;
};

class MoveProcess : public TweenProcess {
public:
    static void Describe(engine::Fields<MoveProcess>& fields);
    void StartProcess() override;
    /// Refused while the step runs.
    void SetMovePoint(engine::Ref<engine::Object> target);
    const engine::Ref<engine::Object>& MovePoint() const { return movePoint; }

    engine::Ref<engine::Object> movePoint;
    engine::Ref<engine::Object> targetRT;
    engine::Ease easeType = engine::Ease::OutQuad;
    bool local = false;
    bool isCustomScript = false;  // the destination by the type of screen
    engine::Ref<engine::Object> movePointTabletScreen, movePointPhoneScreen, movePointLongPhoneScreen;
};

class RotationProcess : public TweenProcess {
public:
    static void Describe(engine::Fields<RotationProcess>& fields);
    void StartProcess() override;

    engine::Vec3 rotation{0};  // degrees; only the turn in the screen's plane shows
    engine::Ref<engine::Object> targetRT;
    engine::TurnMode mode = engine::TurnMode::Shortest;
    engine::Ease ease = engine::Ease::OutQuad;
};

class ScaleProcess : public TweenProcess {
public:
    static void Describe(engine::Fields<ScaleProcess>& fields);
    void StartProcess() override;

    engine::Vec3 scale{1};
    engine::Ref<engine::Object> targetRT;
    bool resetScaleToOneOnStart = false;
    engine::Ease easeType = engine::Ease::InQuad;
};

/// Rocks its target to and fro `rotationCounts` times, then back to where it was.
class ShakeProcess : public TweenProcess {
public:
    static void Describe(engine::Fields<ShakeProcess>& fields);
    void StartProcess() override;

    engine::Ref<engine::Object> targetRT;
    engine::Vec3 rotationDelta{0};
    engine::TurnMode mode = engine::TurnMode::Shortest;
    int rotationCounts = 2;
    bool returnToOriginRotation = true;
    engine::Vec3 originEulers{0};
    int currentRotationCounts = 0;

private:
    void Swing(int direction);
    float SwingSeconds() const;
};

class DoJumpProcess : public TweenProcess {
public:
    static void Describe(engine::Fields<DoJumpProcess>& fields);
    void StartProcess() override;
    void StopProcess() override;
    /// Refused while the step runs.
    void SetJumpPoint(engine::Ref<engine::Object> target);
    const engine::Ref<engine::Object>& JumpPoint() const { return jumpPoint; }

    engine::Ref<engine::Object> jumpPoint;
    engine::Ref<engine::Object> targetRT;
    float jumpPower = 5;
    int jumpNumbs = 1;
    engine::Ref<ProcessBase> onHalfProcess;
    bool dynamicTarget = false;  // follows a destination that moves
    bool local = false;
    float delay = 0;  // real seconds before the jump
    engine::Vec2 randomAreaSize{0};
    engine::Ease ease = engine::Ease::OutQuad;
    bool isNeedReturnScale = false;
    bool isHalfProgressReached = false;

protected:
    void OnProcessComplete() override;

private:
    void Jump();
    engine::Routine JumpLater();
    engine::RoutineHandle waiting;
};

}  // namespace Quillo
