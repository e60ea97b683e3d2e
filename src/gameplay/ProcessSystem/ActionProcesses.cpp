/*
 * Steps that act on the scene, a sound, a skeleton or other steps, built on ProcessBase's start,
 * stop and complete. Some complete within their own start call, while others wait for a time, an
 * event or a stop. The base start stops a running step through the virtual StopProcess, so an
 * override of it also runs on a restart. That makes the place of the base call within each
 * override matter.
 */
#include "gameplay/ProcessSystem/ActionProcesses.h"

#include "engine/skeleton/SkeletonData.h"

using namespace engine;

ENGINE_COMPONENT(Quillo::SkeletalAnimationProcess, "SkeletalAnimationProcess");
ENGINE_COMPONENT(Quillo::PlaySoundProcess, "PlaySoundProcess");
ENGINE_COMPONENT(Quillo::SetParentProcess, "SetParentProcess");
ENGINE_COMPONENT(Quillo::SwitchEnableProcess, "SwitchEnableProcess");
ENGINE_COMPONENT(Quillo::EdgeRachProcess, "EdgeRachProcess");
ENGINE_COMPONENT(Quillo::KillProcess, "KillProcess");

namespace Quillo {

void SkeletalAnimationProcess::Describe(Fields<SkeletalAnimationProcess>& fields) {
    DescribeBase(fields);
    fields.Add("target", &SkeletalAnimationProcess::target);
    fields.Add("skeletalAnimationName", &SkeletalAnimationProcess::skeletalAnimationName);
    fields.Add("animationOnComplete", &SkeletalAnimationProcess::animationOnComplete);
}

void SkeletalAnimationProcess::Check() const {
    // Tested first, because the next check reads the skeleton's data through `target`.
    if (!target) throw std::runtime_error("an animation step needs its skeleton");
    if (!target->data().FindAnimation(skeletalAnimationName)) {
        throw std::runtime_error("the skeleton has no animation \"" + skeletalAnimationName + "\"");
    }
}

void SkeletalAnimationProcess::OnCreate() {
    // Any completion of that animation completes the step, whoever played it.
    target->Completed().Subscribe(Owner(this), [this](const TrackEntry& entry) {
        // Other animations on the skeleton, such as the loop queued after this one, are passed
        // over by name.
        if (entry.animation && entry.animation->name == skeletalAnimationName) OnProcessComplete();
    });
}

void SkeletalAnimationProcess::StartProcess() {
    // The length is set on the skeleton's shared data, so every user of that skeleton sees it.
    if (Animation* animation = target->data().FindAnimation(skeletalAnimationName)) animation->duration = duration;
    // Played once on track 0, with the optional loop queued on the same track to follow it. The
    // base start comes last, so `ProcessStarted` is raised when the animation has already been set
    // going.
    target->Play(0, skeletalAnimationName, false);
    if (!animationOnComplete.empty()) target->Queue(0, animationOnComplete, true);
    ProcessBase::StartProcess();
}

void PlaySoundProcess::Describe(Fields<PlaySoundProcess>& fields) {
    DescribeBase(fields);
    fields.Add("source", &PlaySoundProcess::source);
}

void PlaySoundProcess::OnCreate() {
    // A source set in the scene data wins; otherwise the one on this object is used, if there is
    // one.
    if (!source) source = object().Get<AudioSource>();
}

void PlaySoundProcess::StartProcess() {
    // The base must come first: on a restart it calls StopProcess, which stops the source and
    // would silence a sound started before it.
    ProcessBase::StartProcess();
    if (source) source->Play();
}

void PlaySoundProcess::StopProcess() {
    ProcessBase::StopProcess();
    if (source) source->Stop();
}

void SetParentProcess::Describe(Fields<SetParentProcess>& fields) {
    DescribeBase(fields);
    fields.Add("target", &SetParentProcess::target);
    fields.Add("parent", &SetParentProcess::parent);
    fields.Add("sibilingIndex", &SetParentProcess::sibilingIndex);
}

void SetParentProcess::StartProcess() {
    ProcessBase::StartProcess();
    if (target) {
        // An empty `parent` passes null, which leaves the target under no parent. The sibling
        // index is set afterwards because it counts among the new parent's children.
        target->SetParent(parent ? parent.get() : nullptr, true);
        target->SetSiblingIndex(sibilingIndex);
    }
    // Completes within the start call, target or not, so `duration` plays no part.
    OnProcessComplete();
}

void SwitchEnableProcess::Describe(Fields<SwitchEnableProcess>& fields) {
    DescribeBase(fields);
    fields.Add("target", &SwitchEnableProcess::target);
    fields.Add("componentTarget", &SwitchEnableProcess::componentTarget);
    fields.Add("type", &SwitchEnableProcess::type);
    fields.Add("value", &SwitchEnableProcess::value);
    fields.Add("dontCallOnCompleteIfWasInSameState", &SwitchEnableProcess::dontCallOnCompleteIfWasInSameState);
}

void SwitchEnableProcess::StartProcess() {
    ProcessBase::StartProcess();
    // With no duration the switch, and any next steps, run inside this call.
    if (duration <= 0) {
        Switch();
    } else {
        // A wait still pending is ended before another begins, so that one start does not lead to
        // two switches.
        waiting.Stop();
        waiting = Start(SwitchLater());
    }
}

Routine SwitchEnableProcess::SwitchLater() {
    co_await RealSeconds(duration);
    Switch();
}

void SwitchEnableProcess::Switch() {
    bool alreadySo = false;
    // Target and component are flipped separately, so if one is on and the other off they trade
    // states. `value` is not read, and `alreadySo` stays false, so a flip always completes.
    if (type == EnableSetType::Switch) {
        if (target) target->SetActive(!target->activeSelf());
        if (componentTarget) componentTarget->SetEnabled(!componentTarget->enabled());
    } else {
        if (target) {
            if (target->active() == value) {
                alreadySo = true;
            } else {
                target->SetActive(value);
            }
        }
        if (componentTarget) {
            if (componentTarget->enabled() == value) {
                alreadySo = true;
            } else {
                componentTarget->SetEnabled(value);
            }
        }
    }
    // One thing found in the wanted state is enough to hold back completion. With `value` true,
    // the target on and the component off, the component is switched on, yet with the flag set the
    // step does not complete and stays marked as in progress.
    if (!(dontCallOnCompleteIfWasInSameState && alreadySo)) OnProcessComplete();
}

void SwitchEnableProcess::StopProcess() {
    // The wait ends first, so a stop that counts as completion moves the chain on without the
    // switch having happened.
    waiting.Stop();
    ProcessBase::StopProcess();
}

void EdgeRachProcess::Describe(Fields<EdgeRachProcess>& fields) {
    DescribeBase(fields);
    fields.Add("target", &EdgeRachProcess::target);
    fields.Add("max", &EdgeRachProcess::max);
    fields.Add("min", &EdgeRachProcess::min);
    fields.Add("checkMaxY", &EdgeRachProcess::checkMaxY);
    fields.Add("checkMaxX", &EdgeRachProcess::checkMaxX);
    fields.Add("checkMinY", &EdgeRachProcess::checkMinY);
    fields.Add("checkMinX", &EdgeRachProcess::checkMinX);
    fields.Add("stopProcessesOnReach", &EdgeRachProcess::stopProcessesOnReach);
    fields.Add("startProcessesOnReach", &EdgeRachProcess::startProcessesOnReach);
    fields.Action("OnReach", &EdgeRachProcess::OnReach);
}

void EdgeRachProcess::StartProcess() {
    ProcessBase::StartProcess();
    watching.Stop();
    // Taken after the base start, which may itself raise the count by stopping an earlier run.
    const unsigned run = ++runs;
    // The first check runs inside this call, before the handle is kept: a reach in it ends the watch by the count.
    RoutineHandle started = Start(Watch(run));
    // If the first check already reached an edge, the count has moved on, say from 1 to 2, and
    // this handle is over. A step started by that reach may even have restarted this one, and
    // storing the old handle would overwrite the newer watch's.
    if (run == runs) watching = std::move(started);
}

Routine EdgeRachProcess::Watch(unsigned run) {
    for (;;) {
        CheckOnce();
        if (run != runs) co_return;  // stopped, or started afresh, by what the check did
        co_await EndOfFrame();
    }
}

void EdgeRachProcess::CheckOnce() {
    if (!target) return;
    // Read once, so what a reach does to the target does not alter the remaining tests of this
    // pass. Touching an edge exactly counts as crossing it. With both max checks on and both edges
    // passed, OnReach runs twice and so do its lists.
    const Vec3 at = target->position();
    // Every edge crossed is a reach of its own, all in one pass.
    if (max) {
        const Vec3 edge = max->position();
        if (checkMaxX && at.x >= edge.x) OnReach();
        if (checkMaxY && at.y >= edge.y) OnReach();
    }
    if (min) {
        const Vec3 edge = min->position();
        if (checkMinX && at.x <= edge.x) OnReach();
        if (checkMinY && at.y <= edge.y) OnReach();
    }
}

void EdgeRachProcess::OnReach() {
    // Iterates over a copy, since stopping a step may complete it and run handlers that change the
    // list.
    for (const Ref<ProcessBase>& step : std::vector(stopProcessesOnReach)) {
        if (step) step->StopProcess();
    }
    StartAll(startProcessesOnReach);
    // Ends the watch last, after the listed steps have started. The steps in `nextProcess` follow
    // only if `stopAreEqualComplete` is set.
    StopProcess();
}

void EdgeRachProcess::StopProcess() {
    // The count ends a watch that is calling this from within its own check, whose handle may not
    // be stored yet; the handle ends one that is waiting for the next frame.
    ++runs;
    watching.Stop();
    ProcessBase::StopProcess();
}

void KillProcess::Describe(Fields<KillProcess>& fields) {
    DescribeBase(fields);
    fields.Add("processesForKill", &KillProcess::processesForKill);
}

void KillProcess::Check() const {
    for (const Ref<ProcessBase>& step : processesForKill) {
        // An empty entry is an error here, unlike in the edge step's lists, where it is skipped.
        if (!step) throw std::runtime_error("a stopping step lists an empty entry");
    }
}

void KillProcess::StartProcess() {
    ProcessBase::StartProcess();
    for (const Ref<ProcessBase>& step : std::vector(processesForKill)) {
        // The list is public and may change after Check, so empty entries are tested for again.
        if (step) step->StopProcess();
    }
    // Comes after the stops, so a stopped step whose stop counts as completion runs its own next
    // steps before this step's.
    OnProcessComplete();
}

}  // namespace Quillo
