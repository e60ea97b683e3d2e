// Work that spans frames, written as coroutines that end with their owner.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

/// The points of a frame at which routines go on.
enum class Phase { Physics, Frame, AfterTweens, EndOfFrame };

/// Thrown out of a wait whose token is cancelled. Uncaught, it ends the routine quietly.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

/// Copies share one state.
class CancelToken {
public:
    void Cancel() const { *flag = true; }
    bool cancelled() const { return *flag; }

private:
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

/// Suspends a routine until `ready` holds at `phase`. Every other wait is made of this.
struct Wait {
    Phase phase = Phase::Frame;
    std::function<bool()> ready;
    bool testAtOnce = false;
    std::optional<CancelToken> token;

    Wait Unless(CancelToken cancel) && {
        token = std::move(cancel);
        return std::move(*this);
    }
    bool await_ready() const { return testAtOnce && ready(); }
    void await_suspend(std::coroutine_handle<> resume);
    void await_resume() const {
        if (token && token->cancelled()) throw Cancelled();
    }
};

Wait NextFrame();
Wait EndOfFrame();
Wait PhysicsStep();
/// Both last at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tests at once, then every frame.
Wait Until(std::function<bool()> condition, Phase phase = Phase::Frame);

namespace detail {

template <class T>
struct Result {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }  // NOLINT(bugprone-unchecked-optional-access): only after the return
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

struct Run;

}  // namespace detail

/// Does nothing until it is started or awaited. Take parameters by value: the caller's may be gone by then.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Result<T> {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
        return handle.promise().Take();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    std::coroutine_handle<promise_type> handle;
};

using Routine = Task<void>;

/// A started routine, to stop it or wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Run> run) : run(std::move(run)) {}

    bool running() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;
    Wait operator co_await() const {
        return Until([self = *this] { return !self.running(); });
    }

private:
    std::weak_ptr<detail::Run> run;
};

/// An answer that routines wait for, such as a pop-up's. Copies share one state; the first outcome counts.
template <class T>
class CompletionSource {
public:
    void Complete(T value) const {
        if (!done()) *answer = std::move(value);
    }
    void Cancel() const {
        if (!done()) token.Cancel();
    }
    bool done() const { return answer->has_value() || token.cancelled(); }
    Task<T> Answer() const { return Await(*this); }

private:
    static Task<T> Await(CompletionSource source) {
        co_await Until([&] { return source.done(); }).Unless(source.token);
        co_return **source.answer;
    }
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
    CancelToken token;
};

/// Runs the routines.
class Scheduler : public Service<Scheduler> {
public:
    /// Runs `routine` up to its first wait. A `stoppable` one is also ended by `StopAll`.
    RoutineHandle Start(Owner owner, Routine routine, bool stoppable = true);
    void StopAll(const Referent& owner);
    void Resume(Phase phase);

private:
    friend struct Wait;
    void Continue(detail::Run& run);

    std::vector<std::shared_ptr<detail::Run>> runs;
    detail::Run* executing = nullptr;
};

}  // namespace engine
