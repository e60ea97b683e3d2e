// A most-recent-finger rule under which a finger that lands on a listed collider never takes over.
#pragma once

#include "core/RecentTouchOnlyInput/RecentTouchOnlyInput.h"
#include "engine/physics/BoxCollider.h"

namespace OVUtils::RecentTouchWithExtension {

class RecentTouchWithExceptions : public Orvel::RecentTouchOnlyInput::RecentTouchOnlyInput {
public:
    static void Describe(engine::Fields<RecentTouchWithExceptions>& fields);

    void UpdateExceptionList(std::vector<engine::Ref<engine::BoxCollider>> collider2Ds);
    bool IsTouchOnException(const engine::Touch& touch) const;
    void ProcessTouches() override;

private:
    std::vector<engine::Ref<engine::BoxCollider>> _exceptionColliders;
};

}  // namespace OVUtils::RecentTouchWithExtension
