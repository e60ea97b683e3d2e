// Access to the engine's services, and process-wide state that starts afresh with each engine.
#pragma once

#include <optional>

#include "engine/base/Ref.h"

namespace engine {

/// Base of a service of which one exists at a time, as a member of the `Engine`.
template <class T>
class Service : public Referent {
public:
    static T& Get() {
        if (!current) throw std::logic_error("an engine service was used while it is not running");
        return static_cast<T&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    ~Service() override {
        if (current == this) current = nullptr;
    }

private:
    friend T;  // only `T` derives from `Service<T>`, so that `Get` casts to the right class
    Service() { current = this; }

    inline static Service* current = nullptr;
};

/// Counts the engines started in this process.
inline int engineRun = 0;

/// A static variable that is `T{}` again in every new engine, as it would be in a new process.
template <class T>
class Global {
public:
    T& operator*() {
        if (!value || run != engineRun) value.emplace();
        run = engineRun;
        return *value;
    }
    T* operator->() { return &**this; }

private:
    std::optional<T> value;
    int run = 0;
};

}  // namespace engine
