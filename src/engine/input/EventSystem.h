// Turns raw input into events for scene objects, through the input modules on its own object.
#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// One way of making events from input. Of the modules beside an event system, one is active at a time.
class InputModule : public Component {
public:
    /// Runs every frame, active or not, before any processing.
    virtual void Update() {}
    /// The first running module that wants to becomes the active one.
    virtual bool WantsToActivate() const { return true; }
    virtual void Activate() {}
    virtual void Deactivate() {}
    /// Sends the frame's events.
    virtual void Process() = 0;
};

class EventSystem : public Component {
public:
    static void Describe(Fields<EventSystem>& fields);

    /// The first running one of the loaded scenes, or null.
    static EventSystem* Current();
    /// The event systems' share of the frame, called by the engine.
    static void RunFrame();

    const Ref<Object>& selected() const { return selection; }
    /// Sends deselect to the object selected so far and select to the new one, which may be empty.
    void Select(const Ref<Object>& object);

    Ref<Object> firstSelected;
    bool sendNavigationEvents = true;
    float dragThreshold = 10;  // screen pixels

private:
    void OnEnable() override;
    void OnDisable() override;
    void RunModules();
    void SwitchTo(const Ref<InputModule>& module);

    Ref<InputModule> activeModule;
    Ref<Object> selection;
    bool isProcessing = false;
};

}  // namespace engine
