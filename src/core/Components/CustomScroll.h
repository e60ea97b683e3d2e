// An endless column of items: the content slides steadily, and an item that has left at one end joins the other.
#pragma once

#include "engine/physics/BoxCollider.h"

/// An item leaves when its box collider has become a trigger, by passing a height or through a `TriggerChanger`.
/// At most one item is moved to the other end in a frame.
class CustomScroll : public engine::Component {
public:
    static constexpr float kSpeed = 40;         // content units per second
    static constexpr float kLeavingHeight = 7;  // world units
    static constexpr float kOverlap = 10;       // content units by which neighbours overlap
    static void Describe(engine::Fields<CustomScroll>& fields);

private:
    void OnFrame(float seconds) override;
    void OnPhysicsStep() override;

    engine::Ref<engine::Object> contentRectTransform;
    std::vector<engine::Ref<engine::Object>> images;
    float destination = 0;  // the content's next height
};

/// Marks every collider that enters its trigger as one that has left the column.
class TriggerChanger : public engine::Component, public engine::TriggerHandler {
    void OnTriggerEnter(engine::BoxCollider& other) override;
};
