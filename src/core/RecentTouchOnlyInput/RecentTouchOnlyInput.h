// Decides which finger is the most recent, and announces the finger that loses that role.
#pragma once

#include "engine/base/Event.h"
#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

namespace Orvel::RecentTouchOnlyInput {

class RecentTouchOnlyInput : public engine::Component {
public:
    static void Describe(engine::Fields<RecentTouchOnlyInput>& fields);

    /// These give the empty touch for a finger that is not down.
    engine::Touch MostRecentTouch() const { return GetTouchByFingerId(_mostRecentTouchFingerId); }
    static engine::Touch GetTouchByFingerId(int fingerId);
    bool IsMostRecentFingerDown() const;

    /// Lets the frame's new fingers take over; the module runs it once a frame.
    virtual void ProcessTouches();
    /// Hands the role to this touch's finger.
    void TouchCancel(const engine::Touch& touch);
    static bool IsTouchOnRaycast(const engine::Touch& touch);

    engine::Event<const engine::Touch&> OnTouchCancel;

protected:
    /// The take-over rule, among the new fingers that are `eligible`.
    void TakeOver(const std::function<bool(const engine::Touch&)>& eligible);
    /// No finger has the role until a new one takes it.
    void ForgetMostRecentFinger() { _mostRecentTouchFingerId = -1; }

private:
    bool _cancelTouchIfNextInteractable = false;  // a new finger takes over only where it hits something
    int _mostRecentTouchFingerId = -1;
};

}  // namespace Orvel::RecentTouchOnlyInput
