// The steps that do something other than tween: play an animation or a sound, move an object under another, switch
// things on or off, watch an object cross an edge, and stop other steps.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/skeleton/UiSkeleton.h"
#include "engine/time/Routine.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

/// Plays an animation stretched to the step's duration; completes whenever that animation completes.
class SkeletalAnimationProcess : public ProcessBase {
public:
    static void Describe(engine::Fields<SkeletalAnimationProcess>& fields);
    void StartProcess() override;

    engine::Ref<engine::UiSkeleton> target;
    std::string skeletalAnimationName;
    std::string animationOnComplete;  // looped after it; empty for none

private:
    void Check() const override;
    void OnCreate() override;
};

/// Never completes by itself: only a stop that counts as completion moves the chain on.
class PlaySoundProcess : public ProcessBase {
public:
    static void Describe(engine::Fields<PlaySoundProcess>& fields);
    void StartProcess() override;
    void StopProcess() override;

    engine::Ref<engine::AudioSource> source;

private:
    void OnCreate() override;
};

class SetParentProcess : public ProcessBase {
public:
    static void Describe(engine::Fields<SetParentProcess>& fields);
    void StartProcess() override;

    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> parent;
    int sibilingIndex = 0;
};

enum class EnableSetType { Hard, Switch };

class SwitchEnableProcess : public ProcessBase {
public:
    static void Describe(engine::Fields<SwitchEnableProcess>& fields);
    void StartProcess() override;
    void StopProcess() override;

    engine::Ref<engine::Object> target;
    engine::Ref<engine::Component> componentTarget;
    EnableSetType type = EnableSetType::Switch;
    bool value = false;
    bool dontCallOnCompleteIfWasInSameState = false;

private:
    void Switch();
    engine::Routine SwitchLater();
    engine::RoutineHandle waiting;
};

/// Watches its target until it crosses an edge, then stops and starts the listed steps.
class EdgeRachProcess : public ProcessBase {
public:
    static void Describe(engine::Fields<EdgeRachProcess>& fields);
    void StartProcess() override;
    void StopProcess() override;
    void OnReach();

    engine::Ref<engine::Object> target, max, min;
    bool checkMaxY = false, checkMaxX = false, checkMinY = false, checkMinX = false;
    std::vector<engine::Ref<ProcessBase>> stopProcessesOnReach, startProcessesOnReach;

private:
    engine::Routine Watch(unsigned run);
    void CheckOnce();
    engine::RoutineHandle watching;
    unsigned runs = 0;  // grows with every start and stop, so that a watch knows when it is over
};

class KillProcess : public ProcessBase {
public:
    static void Describe(engine::Fields<KillProcess>& fields);
    void StartProcess() override;

    std::vector<engine::Ref<ProcessBase>> processesForKill;

private:
    void Check() const override;
};

}  // namespace Quillo
