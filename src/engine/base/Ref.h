// Handles that notice when their target is gone.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Anything that can be held by a `Ref`, and so can own routines, tweens, requests and subscriptions.
class Referent {
public:
    Referent() = default;
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent() = default;

    /// Names this in an error line.
    virtual std::string Label() const { return "(service)"; }

private:
    template <class>
    friend class Ref;
    // Every life has a token of its own, so an address used again never revives a handle.
    std::shared_ptr<void> life = std::make_shared<char>();
};

/// Reads as empty once its target is gone, and throws if used then. `T` is a `Referent` or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (pointer) life = dynamic_cast<const Referent&>(*pointer).life;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }
    T& operator*() const {
        if (life.expired()) throw std::runtime_error("used a reference that is empty or whose target is gone");
        return *target;
    }
    T* operator->() const { return &**this; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

/// What something that waits belongs to; it ends when its owner does.
using Owner = Ref<const Referent>;

}  // namespace engine
