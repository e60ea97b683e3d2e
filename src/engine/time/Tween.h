// A change spread over time, the handle that steers it, and the service that plays them all.
#pragma once

#include "engine/time/Ease.h"
#include "engine/time/Routine.h"

namespace engine {

enum class LoopMode { Restart, BackAndForth };

namespace detail {
struct TweenState;
}

/// A handle to a tween, made by the functions of Tweens.h. It is safe to keep: on an ended tween every call does
/// nothing.
///
/// A tween plays by itself from the next tween step, also on an inactive object, and ends with its target.
/// It reads its start value when its delay is over. Settings are chained right after making it.
class Tween {
public:
    static constexpr int kForever = -1;
    /// Shows the tween at a share of its way, which eases may take beyond 0..1.
    using Show = std::function<void(float share)>;
    /// Reads the start value. `relative` says that the end value is to be added to it.
    using Begin = std::function<Show(bool relative)>;

    Tween() = default;
    Tween(Owner target, float seconds, Begin begin);

    /// OutQuad unless set; Linear for a sequence.
    Tween Eased(Curve curve) const;
    Tween Delayed(float seconds) const;
    /// `count` passes in all, or `kForever`.
    Tween Looped(int count, LoopMode mode = LoopMode::Restart) const;
    Tween Relative() const;
    Tween InRealTime() const;

    // Callbacks add up, and each is dropped when its owner is gone.
    Tween OnBegin(Owner owner, std::function<void()> callback) const;
    /// After every step, with the seconds played since the delay.
    Tween OnStep(Owner owner, std::function<void(float elapsed)> callback) const;
    /// On completion; not when killed.
    Tween Then(Owner owner, std::function<void()> callback) const;

    bool running() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end and runs its callbacks. An endless tween is only stopped.
    void Complete() const;

    /// Waits until it has completed or been killed.
    Wait operator co_await() const;
    /// The same wait; cancelling it also kills the tween.
    Wait Unless(CancelToken token) const;

protected:
    std::shared_ptr<detail::TweenState> Live() const;

private:
    friend class Sequence;
    std::weak_ptr<detail::TweenState> state;
};

/// Tweens, pauses and calls on one timeline. A tween is given its settings before it is added.
class Sequence : public Tween {
public:
    /// Ends with `target`, and is killed with that target's tweens.
    explicit Sequence(Owner target);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence Pause(float seconds) const;
    Sequence Call(Owner owner, std::function<void()> callback) const;
};

/// Plays the tweens in the order in which they were made.
class Tweener : public Service<Tweener> {
public:
    void Step(float gameSeconds, float realSeconds);
    /// The live tweens of `target`, those inside sequences included.
    std::vector<Tween> Of(const Referent& target) const;

private:
    friend class Tween;
    struct Entry {
        std::shared_ptr<detail::TweenState> state;
        Tween handle;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
