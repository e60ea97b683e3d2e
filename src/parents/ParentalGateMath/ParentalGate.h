// What stands between the child and anything meant for a grown-up: asked to show itself, it later calls back
// exactly once, with success or failure.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ParentalGateMathUtils {

class ParentalGate : public engine::Component {
public:
    /// Runs one of the two callbacks when the gate closes, unless `owner` has gone by then. A new show replaces the
    /// callbacks of the last.
    virtual void Show(engine::Owner owner, std::function<void()> callbackOnSuccess,
                      std::function<void()> callbackOnFail, bool withAnimation) = 0;

    /// The gate, set to easy problems. Null before the first scene has made it.
    static ParentalGate* GetInstance(bool participateInABTest);

    inline static bool _isParticipatingInABTest = false;  // kept for experiments; the gate does not read it
};

}  // namespace ParentalGateMathUtils
