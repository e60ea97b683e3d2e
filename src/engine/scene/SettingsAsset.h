// Base of a record kept in assets/settings and shared by all who load it.
#pragma once

#include "engine/base/Assets.h"
#include "engine/scene/Fields.h"

namespace engine {

/// `T` is the deriving class, which lists its fields in `Describe`.
template <class T>
struct SettingsAsset {
    /// Null when there is no such asset; throws `DataError` for a bad one.
    static std::shared_ptr<T> Load(const std::string& name) {
        return Assets::Get().Cached<T>(name, [&]() -> std::shared_ptr<T> {
            const std::string file = "settings/" + name + ".yaml";
            if (Assets::Get().Find(file).empty()) return nullptr;
            auto settings = std::make_shared<T>();
            FieldsOf<T>().Read(settings.get(), Data::Load(file), {});
            return settings;
        });
    }
    static std::vector<std::string> Names() { return Assets::Get().List("settings", ".yaml"); }

private:
    friend T;  // only `T` derives from `SettingsAsset<T>`, so that `Load` makes the right class
    SettingsAsset() = default;
};

}  // namespace engine
