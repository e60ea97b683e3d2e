// A multicast callback whose subscriptions end with their owners.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// Handlers run in subscription order. A raise runs those present when it began whose owners still exist.
template <class... Args>
class Event {
public:
    /// Returns an id for `Unsubscribe`.
    int Subscribe(Owner owner, std::function<void(Args...)> handler) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
        entries.push_back({++lastId, std::move(owner), std::move(handler)});
        return lastId;
    }
    void Unsubscribe(int id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void UnsubscribeAll(const Owner& owner) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.owner == owner; });
    }
    void Raise(Args... args) const {
        for (const Entry& entry : std::vector(entries)) {
            if (entry.owner) Guarded(entry.owner, [&] { entry.handler(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Owner owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Entry> entries;
    int lastId = 0;
};

}  // namespace engine
