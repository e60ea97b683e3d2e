#include "engine/time/Routine.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace engine {

struct detail::Run {
    Owner owner;
    Routine routine;
    bool stoppable;
    std::coroutine_handle<> resume;  // the innermost waiting coroutine
    const Wait* wait = nullptr;      // lives in that coroutine's frame; null while it executes
    bool ended = false;

    bool alive() const { return !ended && owner; }
};

namespace {

// Sixty frames of 1/60 s must count as one second, whichever way they round.
constexpr double kRounding = 1e-4;

Wait LaterFrame(Phase phase, std::function<bool()> condition) {
    return {phase, [frame = Clock::Get().frame(), condition = std::move(condition)] {
                return Clock::Get().frame() > frame && condition();
            }};
}

bool Always() {
    return true;
}

}  // namespace

Wait NextFrame() {
    return LaterFrame(Phase::Frame, Always);
}
Wait EndOfFrame() {
    return {Phase::EndOfFrame, Always};
}
Wait PhysicsStep() {
    return {Phase::Physics, Always};
}

Wait Seconds(float seconds) {
    const double end = Clock::Get().gameTime() + seconds - kRounding;
    return LaterFrame(Phase::Frame, [end] { return Clock::Get().gameTime() >= end; });
}

Wait RealSeconds(float seconds) {
    const double end = Clock::Get().realTime() + seconds - kRounding;
    return LaterFrame(Phase::Frame, [end] { return Clock::Get().realTime() >= end; });
}

Wait Until(std::function<bool()> condition, Phase phase) {
    return {phase, std::move(condition), true};
}

void Wait::await_suspend(std::coroutine_handle<> resume) {
    detail::Run& run = *Scheduler::Get().executing;
    run.resume = resume;
    run.wait = this;
}

bool RoutineHandle::running() const {
    const auto held = run.lock();
    return held && held->alive();
}

void RoutineHandle::Stop() const {
    if (const auto held = run.lock()) held->ended = true;
}

RoutineHandle Scheduler::Start(Owner owner, Routine routine, bool stoppable) {
    if (!owner) return {};
    const std::coroutine_handle<> first = routine.handle;
    const auto run = std::make_shared<detail::Run>(std::move(owner), std::move(routine), stoppable, first);
    runs.push_back(run);
    Continue(*run);
    return RoutineHandle(run);
}

void Scheduler::StopAll(const Referent& owner) {
    for (const auto& run : runs) {
        if (run->stoppable && run->owner.get() == &owner) run->ended = true;
    }
}

void Scheduler::Resume(Phase phase) {
    // Routines started during this pass wait for the next one.
    for (size_t index = 0, count = runs.size(); index < count; ++index) {
        detail::Run& run = *runs[index];
        if (!run.alive() || !run.wait || run.wait->phase != phase) continue;
        bool failed = true;
        Guarded(run.owner, [&] {
            if ((run.wait->token && run.wait->token->cancelled()) || run.wait->ready()) Continue(run);
            failed = false;
        });
        if (failed) run.ended = true;
    }
    // The destructors of a routine's locals may start routines, so they run once the list is whole again.
    std::vector<std::shared_ptr<detail::Run>> finished;
    std::erase_if(runs, [&](const auto& run) {
        if (!run->alive()) finished.push_back(run);
        return !run->alive();
    });
}

void Scheduler::Continue(detail::Run& run) {
    detail::Run* const outer = std::exchange(executing, &run);
    run.wait = nullptr;
    run.resume.resume();
    executing = outer;
    if (!run.routine.handle.done()) return;
    run.ended = true;
    Guarded(run.owner, [&] {
        try {
            run.routine.await_resume();
        } catch (const Cancelled&) {  // NOLINT(bugprone-empty-catch): being cancelled is an ordinary way to end
        }
    });
}

}  // namespace engine
