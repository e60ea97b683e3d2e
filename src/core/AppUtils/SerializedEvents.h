// The kinds of event whose listeners are connected in scene data.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/SceneEvent.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Events {

/// A settings asset whose type only the listener knows.
struct LoadedAsset {
    /// Null when there is no such asset; throws `DataError` when it is not YAML.
    static std::shared_ptr<LoadedAsset> Load(const std::string& name);

    template <class T>
    std::shared_ptr<T> As() const {
        return T::Load(name);
    }

    std::string name;
    engine::Data data;
};

using CustomSerializedEvent = engine::SceneEvent<>;
using StringSerializedEvent = engine::SceneEvent<std::string>;
/// An address and its picture. An action is handed the picture alone, whose name is therefore the address.
using Texture2DSerializedEvent = engine::SceneEvent<std::string, std::shared_ptr<engine::Texture>>;
using AssetSerializedEvent = engine::SceneEvent<std::shared_ptr<LoadedAsset>>;

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Events
