// An endless conveyor of interface items that all travel at one speed.
#pragma once

#include "engine/scene/Object.h"

namespace Orvel::SharedUi {

/// The item at one end is hidden and only marks where the others arrive; the item at the other end marks where they
/// start again, and travels with them. `inverseOrder` makes the last item the hidden one.
class InfiniteScroll : public engine::Component {
public:
    static void Describe(engine::Fields<InfiniteScroll>& fields);

    engine::Vec3 targetPos{0}, initPos{0};  // local; taken from the items at the first run

private:
    void OnStart() override;
    void Move(engine::Object& item);

    std::vector<engine::Ref<engine::Object>> _items;
    float speed = 0;  // local units per second
    bool inverseOrder = false;
};

}  // namespace Orvel::SharedUi
