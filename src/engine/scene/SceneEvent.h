// An event whose listeners are wired in scene data: [{target: Path, action: Name, value: 1}].
#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// One listener. Besides its components' actions, every object has "SetActive".
struct Wire {
    Ref<Referent> target;
    std::function<void(Referent&, const std::any&)> call;
    std::any value;  // when empty, the event's own argument is passed

    static Wire Read(const Data& data, const Resolver& resolver, bool eventHasArgument);
};

template <class... Args>
class SceneEvent {
public:
    /// A listener without a `value` receives the last argument.
    void Raise(const Args&... args) const {
        std::any last;
        ((last = args), ...);
        for (const Wire& wire : std::vector(wires)) {
            if (!wire.target) continue;
            Guarded(wire.target, [&] { wire.call(*wire.target, wire.value.has_value() ? wire.value : last); });
        }
    }

    std::vector<Wire> wires;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& event, const Data& data, const Resolver& resolver) {
        for (const Data& item : data.AsList()) event.wires.push_back(Wire::Read(item, resolver, sizeof...(Args) > 0));
    }
    static void Remap(SceneEvent<Args...>& event, const CopyMap& copies) {
        for (Wire& wire : event.wires) engine::Remap(wire.target, copies);
    }
};

}  // namespace engine
