/*
 * Runs the tween steps of a process chain. Starting a step stops a run still in progress, builds a
 * tween from the fields and in most cases hands it to Play, which keeps it in the shared `tween`
 * handle and lets its end complete the step. The shake chains several tweens, each started by the
 * end of the one before, and the jump can wait first and does extra work on every step of its
 * flight. Stopping works through `tween`, so a tween that a stop must reach has to be stored
 * there.
 */
#include "gameplay/ProcessSystem/TweenProcesses.h"

#include "core/ScreenUtils/ScreenUtils.h"
#include "engine/base/Random.h"

using namespace engine;

ENGINE_COMPONENT(Quillo::FadeProcess, "FadeProcess");
ENGINE_COMPONENT(Quillo::CanvasGroupFadeProcess, "CanvasGroupFadeProcess");
ENGINE_COMPONENT(Quillo::MoveProcess, "MoveProcess");
ENGINE_COMPONENT(Quillo::RotationProcess, "RotationProcess");
ENGINE_COMPONENT(Quillo::ScaleProcess, "ScaleProcess");
ENGINE_COMPONENT(Quillo::ShakeProcess, "ShakeProcess");
ENGINE_COMPONENT(Quillo::DoJumpProcess, "DoJumpProcess");

namespace Quillo {

void TweenProcess::StopTween() {
    // Killing comes first: once the handle is emptied, a Kill on it no longer reaches the running
    // tween.
    tween.Kill();
    tween = {};
}

void TweenProcess::StopProcess() {
    // The tween goes before the base class does its part, so its end can no longer complete a step
    // that has been stopped.
    StopTween();
    ProcessBase::StopProcess();
}

void TweenProcess::Play(const Tween& made) {
    // The handle is emptied before the completion is reported, because a listener may start this
    // same step again at once. Emptied afterwards, it would lose the new tween, and StopTween
    // could not kill it.
    tween = made.Then(Owner(this), [this] {
        tween = {};
        OnProcessComplete();
    });
}

void FadeProcess::Describe(Fields<FadeProcess>& fields) {
    DescribeBase(fields);
    fields.Add("fade", &FadeProcess::fade);
    fields.Add("targetImage", &FadeProcess::targetImage);
}

void FadeProcess::StartProcess() {
    // The old tween must be killed before Play overwrites the handle; otherwise two tweens would
    // drive the same image, and the older one could still complete the step.
    if (isProcessInProgress) StopProcess();
    Play(tween::Fade(*targetImage, fade, duration));
    ProcessBase::StartProcess();
}

void CanvasGroupFadeProcess::Describe(Fields<CanvasGroupFadeProcess>& fields) {
    DescribeBase(fields);
    fields.Add("fade", &CanvasGroupFadeProcess::fade);
    fields.Add("targetCanvasGroup", &CanvasGroupFadeProcess::targetCanvasGroup);
}

void CanvasGroupFadeProcess::StartProcess() {
    if (isProcessInProgress) StopProcess();
    Play(tween::Fade(*targetCanvasGroup, fade, duration));
    ProcessBase::StartProcess();
}

void MoveProcess::Describe(Fields<MoveProcess>& fields) {
    DescribeBase(fields);
    fields.Add("movePoint", &MoveProcess::movePoint);
    fields.Add("targetRT", &MoveProcess::targetRT);
    fields.Add("easeType", &MoveProcess::easeType);
    fields.Add("local", &MoveProcess::local);
    fields.Add("isCustomScript", &MoveProcess::isCustomScript);
    fields.Add("movePointTabletScreen", &MoveProcess::movePointTabletScreen);
    fields.Add("movePointPhoneScreen", &MoveProcess::movePointPhoneScreen);
    fields.Add("movePointLongPhoneScreen", &MoveProcess::movePointLongPhoneScreen);
}

void MoveProcess::SetMovePoint(Ref<Object> target) {
    if (isProcessInProgress) {
        Log("Cant set move destination point: process in progress.");
        return;
    }
    movePoint = std::move(target);
}

void MoveProcess::StartProcess() {
    if (isProcessInProgress) StopProcess();
    // Without a point the base start still runs but no tween is played, so the completion that
    // Play would bring does not come. The test stands before the choice by screen, so `movePoint`
    // must be set even when `isCustomScript` supplies another destination.
    if (!movePoint) {
        Log(object().Path() + ": Move point is not setted!");
        ProcessBase::StartProcess();
        return;
    }
    if (isCustomScript) {
        using CoreUtils::ScreenUtils;
        // The first test that holds wins, in the order phone, tablet, long phone. If none holds,
        // or the point for that screen is empty, `movePoint` stays as it is.
        const auto chosen = ScreenUtils::IsPhone()       ? movePointPhoneScreen
                            : ScreenUtils::IsTablet()    ? movePointTabletScreen
                            : ScreenUtils::IsLongPhone() ? movePointLongPhoneScreen
                                                         : Ref<Object>();
        // The choice replaces the field itself, so MovePoint() returns it from now on and later
        // starts fall back on it.
        if (chosen) movePoint = chosen;
    }
    Object& target = *targetRT;
    // With `local` the point's local position becomes the target's own, so the two meet only if
    // their parents share one frame of reference.
    Play((local ? tween::MoveLocal(target, movePoint->localPosition(), duration)
                : tween::Move(target, movePoint->position(), duration))
             .Eased(easeType));
    ProcessBase::StartProcess();
}

void RotationProcess::Describe(Fields<RotationProcess>& fields) {
    DescribeBase(fields);
    fields.Add("rotation", &RotationProcess::rotation);
    fields.Add("targetRT", &RotationProcess::targetRT);
    fields.Add("mode", &RotationProcess::mode);
    fields.Add("ease", &RotationProcess::ease);
}

void RotationProcess::StartProcess() {
    if (isProcessInProgress) StopProcess();
    ProcessBase::StartProcess();
    Play(tween::Turn(*targetRT, rotation.z, duration, mode).Eased(ease));
}

void ScaleProcess::Describe(Fields<ScaleProcess>& fields) {
    DescribeBase(fields);
    fields.Add("scale", &ScaleProcess::scale);
    fields.Add("targetRT", &ScaleProcess::targetRT);
    fields.Add("resetScaleToOneOnStart", &ScaleProcess::resetScaleToOneOnStart);
    fields.Add("easeType", &ScaleProcess::easeType);
}

void ScaleProcess::StartProcess() {
    if (isProcessInProgress) {
        StopProcess();
        // The reset belongs to a start that interrupts a run. A start while the step is idle
        // scales from whatever size the target has.
        if (resetScaleToOneOnStart) targetRT->scale = Vec3(1, 1, 0);
    }
    Play(tween::Scale(*targetRT, scale, duration).Eased(easeType));
    ProcessBase::StartProcess();
}

void ShakeProcess::Describe(Fields<ShakeProcess>& fields) {
    DescribeBase(fields);
    fields.Add("targetRT", &ShakeProcess::targetRT);
    fields.Add("rotationDelta", &ShakeProcess::rotationDelta);
    fields.Add("mode", &ShakeProcess::mode);
    fields.Add("rotationCounts", &ShakeProcess::rotationCounts);
    fields.Add("returnToOriginRotation", &ShakeProcess::returnToOriginRotation);
}

float ShakeProcess::SwingSeconds() const {
    return duration / static_cast<float>(rotationCounts + (returnToOriginRotation ? 0 : 1));
}

void ShakeProcess::StartProcess() {
    if (isProcessInProgress) StopProcess();
    currentRotationCounts = 0;
    // Swings are aimed from this angle and not from where the last one ended, so they do not
    // drift. It has to be taken before the first Swing, which reads it.
    originEulers = Vec3(0, 0, targetRT->worldAngle());
    Swing(+1);
    ProcessBase::StartProcess();
}

// Turns to one side of the origin and, at the end, decides what follows. With the origin at 0,
// `rotationDelta.z` 10 and two counts, the target goes to +10, then to -10, then back to 0 if
// `returnToOriginRotation` is set.
void ShakeProcess::Swing(int direction) {
    const float to = originEulers.z + rotationDelta.z * static_cast<float>(direction);
    // The tween is stored directly and not through Play, which would complete the step after the
    // first swing.
    tween = tween::Turn(*targetRT, to, SwingSeconds(), mode).Eased(Ease::OutQuad).Then(Owner(this), [this, direction] {
        ++currentRotationCounts;
        // The counter is already 1 at the first test, so `rotationCounts` has to be at least 1 for
        // the rocking to end.
        if (currentRotationCounts != rotationCounts) {
            Swing(-direction);
        } else if (returnToOriginRotation) {
            // The way back is the last tween, so here Play may complete the step.
            Play(tween::Turn(*targetRT, originEulers.z, SwingSeconds(), mode));
        } else {
            tween = {};
            OnProcessComplete();
        }
    });
}

void DoJumpProcess::Describe(Fields<DoJumpProcess>& fields) {
    DescribeBase(fields);
    fields.Add("jumpPoint", &DoJumpProcess::jumpPoint);
    fields.Add("targetRT", &DoJumpProcess::targetRT);
    fields.Add("jumpPower", &DoJumpProcess::jumpPower);
    fields.Add("jumpNumbs", &DoJumpProcess::jumpNumbs);
    fields.Add("onHalfProcess", &DoJumpProcess::onHalfProcess);
    fields.Add("dynamicTarget", &DoJumpProcess::dynamicTarget);
    fields.Add("local", &DoJumpProcess::local);
    fields.Add("delay", &DoJumpProcess::delay);
    fields.Add("randomAreaSize", &DoJumpProcess::randomAreaSize);
    fields.Add("ease", &DoJumpProcess::ease);
    fields.Add("isNeedReturnScale", &DoJumpProcess::isNeedReturnScale);
}

void DoJumpProcess::SetJumpPoint(Ref<Object> target) {
    if (isProcessInProgress) {
        Log("Cant set jump destination point: process in progress.");
        return;
    }
    jumpPoint = std::move(target);
}

void DoJumpProcess::StartProcess() {
    if (delay > 0) {
        // A second start during the delay begins the wait anew instead of adding another jump.
        waiting.Stop();
        waiting = Start(JumpLater());
    } else {
        Jump();
    }
}

Routine DoJumpProcess::JumpLater() {
    co_await RealSeconds(delay);
    Jump();
}

void DoJumpProcess::Jump() {
    if (isProcessInProgress) StopProcess();
    // Cleared for each jump, so that `onHalfProcess` starts once in every flight.
    isHalfProgressReached = false;
    if (!jumpPoint) {
        LogWarning(object().Path() + ": Jump target position is not assigned!");
        ProcessBase::StartProcess();
        return;
    }
    Vec3 offset(0);
    // The area is centred on the point: a size of 4 by 2 gives an x offset from -2 to 2 and a y
    // offset from -1 to 1. A size of practically zero draws no random numbers. The offset is drawn
    // once per jump and captured below, so a moving destination keeps the same offset.
    if (randomAreaSize.x * randomAreaSize.x + randomAreaSize.y * randomAreaSize.y >= 1e-10f) {
        Random& random = Random::Get();
        offset = Vec3(random.Float(-randomAreaSize.x / 2, randomAreaSize.x / 2),
                      random.Float(-randomAreaSize.y / 2, randomAreaSize.y / 2), 0);
    }
    Object& target = *targetRT;
    const Vec3 destination = (local ? jumpPoint->localPosition() : jumpPoint->position()) + offset;
    Tween jump = local ? tween::JumpLocal(target, destination, jumpPower, jumpNumbs, duration)
                       : tween::Jump(target, destination, jumpPower, jumpNumbs, duration);
    jump = jump.Eased(ease).OnStep(Owner(this), [this, offset](float elapsed) {
        if (!isHalfProgressReached && elapsed >= duration / 2) {
            isHalfProgressReached = true;
            if (onHalfProcess) onHalfProcess->StartProcess();
        }
        if (dynamicTarget && jumpPoint && targetRT) {
            // The pull towards the live destination grows with time: a quarter of the way through,
            // it closes a quarter of the remaining gap, and at the end the whole gap, so the
            // target lands on the point where it is then. A duration of zero counts as the end and
            // avoids the division.
            const float share = duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
            const Vec3 from = targetRT->position();
            targetRT->SetPosition(from + (jumpPoint->position() + offset - from) * share);
        }
    });
    // This tween is not kept in `tween`: it runs its own half second whatever `duration` is, and
    // its end does not complete the step.
    if (isNeedReturnScale) tween::Scale(target, 1.f, 0.5f);
    Play(jump);
    ProcessBase::StartProcess();
}

void DoJumpProcess::StopProcess() {
    StopTween();
    ProcessBase::StopProcess();
}

void DoJumpProcess::OnProcessComplete() {
    // A delayed start still waiting when the jump lands is dropped, so a completed step does not
    // jump again by itself.
    waiting.Stop();
    ProcessBase::OnProcessComplete();
}

}  // namespace Quillo
