/*
 * Moves tweens by seeking to a point in time, not by adding steps, so a sequence can also play its
 * parts backwards. Tweener::Step advances the clock of a tween outside any sequence and calls
 * Seek, which picks the pass, shows the eased share and sends the parts their own times through
 * SeekParts. The Tweener's entries keep the states alive, while a handle holds a weak pointer and
 * acts through Live. Callbacks run in the midst of a seek and may end the tween, so live() is
 * asked again after them.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Event.h"

namespace engine {
namespace detail {

struct TweenState {
    struct Part {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    Owner target;
    double duration = 0;  // of one pass
    double delay = 0;
    int passes = 1;
    LoopMode loopMode = LoopMode::Restart;
    Curve curve = Ease::OutQuad;
    bool relative = false;
    bool realTime = false;
    std::optional<CancelToken> token;
    Tween::Begin begin;
    Tween::Show show;
    Event<> Begun, Completed;
    Event<float> Stepped;

    std::vector<Part> parts;  // of a sequence, by start
    double lastAppend = 0;
    double partsTime = 0;
    // Unset for a tween that plays by itself. Set but expired, it means that the sequence is gone,
    // which ends the tween.
    std::optional<std::weak_ptr<TweenState>> sequence;  // the one that plays this tween

    double clock = 0;  // delay included
    int pass = 0;
    bool hasBegun = false;
    bool isUnderWay = false;
    bool isFinished = false;
    bool isCompleting = false;
    bool isKilled = false;

    // length() means nothing for an endless tween, so ask this first.
    bool endless() const { return passes < 0; }
    double length() const { return delay + duration * passes; }
    bool live() const;
    void Seek(double time);
    void ShowAt(double progress);
    void SeekParts(double time);
};

// Frame times are floats, so thirty sixtieths must count as half a second.
constexpr double kSlackSeconds = 1e-5;

bool TweenState::live() const {
    if (isKilled || !target || (token && token->cancelled())) return false;
    // A part that has finished stays live as long as its sequence, which may yet seek it back.
    if (!sequence) return !isFinished;
    const auto outer = sequence->lock();
    return outer && outer->live();
}

// Any callback may kill or complete this tween, hence the checks after each.
void TweenState::Seek(double time) {
    if (!live()) return;
    time -= delay;
    if (time < -kSlackSeconds) {
        if (isUnderWay) {
            ShowAt(0);
            SeekParts(-1);
        }
        // Clearing isFinished lets Completed be raised again when a sequence replays this tween.
        // hasBegun stays set, so the start value is read just once.
        isUnderWay = isFinished = false;
        pass = 0;
        return;
    }
    time = std::max(time, 0.0);
    isUnderWay = true;
    if (!std::exchange(hasBegun, true)) {
        if (begin) show = begin(relative);
        Begun.Raise();
        if (!live()) return;
    }

    const bool atEnd = !endless() && time >= duration * passes - kSlackSeconds;
    if (atEnd) time = duration * passes;
    // The end belongs to the last pass: at 3 s, three passes of 1 s show pass 2 at its end, not
    // pass 3 at its start. At 2.3 s, pass 2 has come to 0.3.
    const int newPass = atEnd ? passes - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
    const auto directed = [this](double progress) {
        return loopMode == LoopMode::BackAndForth && pass % 2 == 1 ? 1 - progress : progress;
    };
    // No call of a sequence is skipped when a frame crosses the end of a pass.
    while (pass < newPass && !parts.empty() && live()) {
        ShowAt(directed(1));
        // The next pass starts the parts afresh; going back and forth, it sets out from where they
        // are.
        if (loopMode == LoopMode::Restart) SeekParts(-1);
        ++pass;
    }
    if (!live()) return;
    pass = newPass;
    ShowAt(directed(atEnd || duration <= 0 ? 1 : time / duration - pass));

    if (live()) Stepped.Raise(static_cast<float>(time));
    if (!live()) return;
    const bool wasFinished = std::exchange(isFinished, atEnd);
    if (atEnd && !wasFinished) Completed.Raise();
}

void TweenState::ShowAt(double progress) {
    const float share = curve(static_cast<float>(progress));
    if (show) show(share);
    // An ease may dip below 0, and a negative time would rewind the parts.
    SeekParts(std::max(0.0, share * duration));
}

void TweenState::SeekParts(double time) {
    const bool forwards = time >= std::exchange(partsTime, time);
    for (size_t i = 0; i < parts.size(); ++i) {
        // Going back, the earliest tween of a value must have the last word.
        const Part part = parts[forwards ? i : parts.size() - 1 - i];
        const double local = time - part.start;
        // A finished part is left alone from its end on, or it would write its last value over a
        // later part's.
        if (!part.tween->isFinished || local < part.tween->length() - kSlackSeconds) part.tween->Seek(local);
    }
}

}  // namespace detail

namespace {

/// A tween that throws is reported once and killed.
void SeekGuarded(detail::TweenState& tween, double time) {
    bool succeeded = false;
    Guarded(tween.target, [&] {
        tween.Seek(time);
        succeeded = true;
    });
    if (!succeeded) tween.isKilled = true;
}

}  // namespace

Tween::Tween(Owner target, float seconds, Begin begin) {
    auto made = std::make_shared<detail::TweenState>();
    made->target = std::move(target);
    made->duration = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0;
    made->begin = std::move(begin);
    state = made;
    // `state` must be set by now, as the entry copies this handle along with the owning pointer.
    Tweener::Get().entries.push_back({std::move(made), *this});
}

std::shared_ptr<detail::TweenState> Tween::Live() const {
    auto tween = state.lock();
    return tween && tween->live() ? tween : nullptr;
}

Tween Tween::Eased(Curve curve) const {
    if (auto tween = Live()) tween->curve = std::move(curve);
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (auto tween = Live()) tween->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::Looped(int count, LoopMode mode) const {
    if (auto tween = Live()) {
        tween->passes = count == 0 ? 1 : count;
        tween->loopMode = mode;
    }
    return *this;
}

Tween Tween::Relative() const {
    if (auto tween = Live()) tween->relative = true;
    return *this;
}

Tween Tween::InRealTime() const {
    if (auto tween = Live()) tween->realTime = true;
    return *this;
}

Tween Tween::OnBegin(Owner owner, std::function<void()> callback) const {
    if (auto tween = Live(); tween && callback) tween->Begun.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

Tween Tween::OnStep(Owner owner, std::function<void(float)> callback) const {
    if (auto tween = Live(); tween && callback) tween->Stepped.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

Tween Tween::Then(Owner owner, std::function<void()> callback) const {
    if (auto tween = Live(); tween && callback) tween->Completed.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

bool Tween::running() const {
    const auto tween = Live();
    // A finished part of a sequence is still live, hence the second test.
    return tween && !tween->isFinished;
}

void Tween::Kill() const {
    if (auto tween = Live()) tween->isKilled = true;
}

void Tween::Complete() const {
    const auto tween = Live();
    // A callback run by the seek below may call this again.
    if (!tween || std::exchange(tween->isCompleting, true)) return;
    // A part whose turn is over must not undo what later parts did.
    if (!tween->endless() && !tween->isFinished) SeekGuarded(*tween, tween->length());
    tween->isKilled = true;
}

Wait Tween::operator co_await() const {
    return Until([self = *this] { return !self.running(); }, Phase::AfterTweens);
}

Wait Tween::Unless(CancelToken token) const {
    if (auto tween = Live()) tween->token = token;
    return operator co_await().Unless(std::move(token));
}

Sequence::Sequence(Owner target) : Tween(std::move(target), 0, {}) {
    // The share times the duration must be the time on the timeline. OutQuad would put the parts
    // of a 2 s sequence at 1.5 s when 1 s has passed.
    Eased(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // The end of all parts so far: after 1 s appended and 2 s joined to it, the next goes at 2 s.
    if (auto self = Live()) self->lastAppend = self->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto self = Live();
    return Insert(self ? static_cast<float>(self->lastAppend) : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto self = Live();
    const auto part = tween.Live();
    // With no sequence to hold it, the tween would otherwise play by itself.
    if (!self) tween.Kill();
    if (!self || !part) return *this;
    if (part->endless()) throw std::invalid_argument("a sequence cannot hold an endless tween");

    part->sequence = self;
    // Parts with the same start keep the order in which they were added.
    const auto place = std::ranges::upper_bound(self->parts, atSeconds, {}, &detail::TweenState::Part::start);
    self->parts.insert(place, {atSeconds, part});
    // The length is read just once, so a delay or loop set on the part later does not count here.
    self->duration = std::max(self->duration, atSeconds + part->length());
    return *this;
}

Sequence Sequence::Pause(float seconds) const {
    const auto self = Live();
    return self ? Append(Tween(self->target, seconds, {})) : *this;
}

Sequence Sequence::Call(Owner owner, std::function<void()> callback) const {
    const auto self = Live();
    // A tween without length completes as soon as its start is reached, which runs the callback.
    return self ? Append(Tween(self->target, 0, {}).Then(std::move(owner), std::move(callback))) : *this;
}

void Tweener::Step(float gameSeconds, float realSeconds) {
    // Tweens made by callbacks wait for the next step, so a chain of them cannot stall a frame.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        // Refers to the state, not the entry, since a tween made by a callback may move the
        // entries.
        detail::TweenState& tween = *entries[i].state;
        // The sequence seeks its parts, whose own clocks stand still.
        if (tween.sequence) continue;
        tween.clock += tween.realTime ? realSeconds : gameSeconds;
        SeekGuarded(tween, tween.clock);
    }
    // Erasing waits until the loop is over, so that the indices hold. Parts of a live sequence
    // stay.
    std::erase_if(entries, [](const Entry& entry) { return !entry.state->live(); });
}

std::vector<Tween> Tweener::Of(const Referent& target) const {
    std::vector<Tween> found;
    for (const Entry& entry : entries) {
        if (entry.state->target.get() == &target && entry.state->live()) found.push_back(entry.handle);
    }
    return found;
}

}  // namespace engine
