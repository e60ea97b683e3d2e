// The base of a component of which one instance serves the whole app and outlives scene loads.
#pragma once

#include <cxxabi.h>

#include "engine/scene/World.h"

namespace CoreUtils {

/// The first instance created while none is recorded is kept across scene loads; one that `Instance` found before
/// it was created is recorded but stays in its scene. A later one removes itself (its object stays). Once the
/// recorded one is destroyed, `Instance` gives null until a new one is created. Each hook runs once per type in a
/// run of the app, whichever instance calls it. Overrides of the lifecycle calls below must call these.
template <class T>
class ComponentSingleton : public engine::Component {
public:
    /// The recorded instance; else the first enabled one in the open scenes; else a new one on a new object.
    static T* Instance() {
        State& state = *shared;
        if (state.instance) return state.instance.get();
        if (state.IsDestroyed) return nullptr;
        T* found = nullptr;
        for (T* candidate : engine::World::Get().FindAll<T>()) {
            if (candidate->enabled()) {
                found = candidate;
                break;
            }
        }
        if (!found) found = &engine::Object::Create("__" + SimpleName() + " (Singleton)").Add<T>();
        state.instance = found;
        return found;
    }

    static bool IsAwakened() { return shared->IsAwakened; }
    static void SetIsAwakened(bool value) { shared->IsAwakened = value; }
    static bool IsStarted() { return shared->IsStarted; }
    static void SetIsStarted(bool value) { shared->IsStarted = value; }
    static bool IsDestroyed() { return shared->IsDestroyed; }
    static void SetIsDestroyed(bool value) { shared->IsDestroyed = value; }

protected:
    virtual void OnAwakened() {}
    virtual void OnStarted() {}
    virtual void OnDestroyed() {}

    void OnCreate() override {
        State& state = *shared;
        T* self = static_cast<T*>(this);
        if (!state.instance) {
            state.instance = self;
            object().KeepAcrossScenes();
        } else if (state.instance.get() != self) {
            isDuplicate = true;
            SetEnabled(false);
            Destroy();
            return;
        }
        // One that `Instance` recorded before it was created stays in its scene and ends with it.
        if (!state.IsAwakened) {
            state.IsAwakened = true;
            OnAwakened();
        }
    }
    void OnStart() override {
        if (isDuplicate || shared->IsStarted) return;
        shared->IsStarted = true;
        OnStarted();
    }
    void OnDestroy() override {
        State& state = *shared;
        if (isDuplicate || state.instance.get() != static_cast<T*>(this)) return;
        state.IsDestroyed = true;
        OnDestroyed();
    }

private:
    struct State {
        engine::Ref<T> instance;  // reads as null once destroyed
        bool IsAwakened = false;
        bool IsStarted = false;
        bool IsDestroyed = false;
    };

    static std::string SimpleName() {
        int status = 0;
        char* full = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 ? full : typeid(T).name();
        std::free(full);
        return name.substr(name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2);
    }

    inline static engine::Global<State> shared;
    bool isDuplicate = false;
};

}  // namespace CoreUtils
