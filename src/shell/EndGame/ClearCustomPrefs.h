// Forgets, at start-up, the stored wishes of how the menu should reopen, so that an earlier run cannot steer it.
#pragma once

#include "engine/scene/Component.h"

namespace Quillo {

class ClearCustomPrefs : public engine::Component {
public:
    static constexpr const char* kLoadedShelfKey = "LoadedShelf";
    static constexpr const char* kLoadForParentsKey = "LoadForParents";

private:
    void OnStart() override;
};

}  // namespace Quillo
