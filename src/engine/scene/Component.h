// A piece of behaviour on a scene object.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Routine.h"

namespace engine {

/// What the engine knows of a registered component class.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)();
    const FieldList& (*fields)();

    static bool Register(std::type_index id, ComponentType type);
    static const ComponentType& Named(const std::string& name, const Data& where);
    /// Null for a class that is not registered.
    static const ComponentType* Of(const Component& component);
    static const ComponentType* Of(std::type_index id);
};

class Component : public Referent {
public:
    Object& object() const { return *holder; }
    /// The object again, where its placement is meant.
    Object& transform() const { return *holder; }
    std::string TypeName() const;
    std::string Label() const override;
    /// Whether "#name" in a reference means this component: by its tag or its type.
    bool AnswersTo(const std::string& name) const { return name == tag || name == TypeName(); }
    /// What picks this component out after "#": its tag where it has one, else its type.
    std::string ReferenceName() const { return tag.empty() ? TypeName() : tag; }

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object, and not destroyed.
    bool running() const { return isRunning; }
    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs a routine that ends when the object is deactivated; on an inactive object it never begins.
    RoutineHandle Start(Routine routine);
    /// Runs a task that ends only with this component.
    RoutineHandle Launch(Routine task);
    void StopRoutines();

protected:
    /// Once, when every component of the scene has its fields and before any is checked: for a component that
    /// completes the data of others. Throwing refuses the whole scene.
    virtual void OnLoad() {}
    /// Throws when the loaded fields break this component's needs, which refuses the whole scene.
    virtual void Check() const {}
    /// Once, when the object is first active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// The first run: once, before the first per-frame call.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame(float /*seconds*/) {}
    virtual void OnLateFrame(float /*seconds*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The app went to the background, or came back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class World;
    friend class Blueprint;
    /// Makes the lifecycle calls that a change of state calls for.
    void Refresh();
    void End();

    Object* holder = nullptr;
    std::string tag;  // tells components of one type apart in scene data
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isEnded = false;
};

/// The component as a `T`, or null: `dynamic_cast`, but each kind of component is looked into only once for each `T`.
/// A cast that fails compares type names for each base, and scenes are searched this way every frame. Main thread only.
template <class T>
T* As(Component* component) {
    if (!component) return nullptr;
    // By the address of the type's description; a type described twice only takes two entries. It holds facts of the
    // program, so it may outlive every engine.
    static std::unordered_map<const std::type_info*, bool> isT;
    const auto [known, isNew] = isT.try_emplace(&typeid(*component), false);
    if (isNew) known->second = dynamic_cast<T*>(component) != nullptr;
    return known->second ? dynamic_cast<T*>(component) : nullptr;
}

template <class T>
bool RegisterComponent(std::string name) {
    return ComponentType::Register(
        typeid(T),
        {std::move(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &FieldsOf<T>});
}

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)
/// Makes a component usable from scene data; written once, in its source file.
#define ENGINE_COMPONENT(Type, name) \
    [[maybe_unused]] static const bool ENGINE_JOIN(registered, __LINE__) = ::engine::RegisterComponent<Type>(name)
