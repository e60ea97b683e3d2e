// An input module that follows only the most recent finger, and ends the press of the finger before it.
#pragma once

#include "core/RecentTouchOnlyInput/RecentTouchOnlyInput.h"
#include "engine/input/PointerInputModule.h"

namespace Orvel::RecentTouchOnlyInput {

/// Needs a `RecentTouchOnlyInput` on its object.
class RecentTouchOnlyInputModule : public engine::PointerInputModule {
public:
    static void Describe(engine::Fields<RecentTouchOnlyInputModule>& fields);

private:
    void Check() const override { object().Require<RecentTouchOnlyInput>(); }
    void OnCreate() override;
    void ProcessTouches() override;

    engine::Ref<RecentTouchOnlyInput> _input;
};

}  // namespace Orvel::RecentTouchOnlyInput
