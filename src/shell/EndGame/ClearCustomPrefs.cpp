/*
 * Deletes two stored keys on start, so a later read finds neither until it is written again.
 */
#include "shell/EndGame/ClearCustomPrefs.h"

#include "engine/storage/Prefs.h"

namespace Quillo {

ENGINE_COMPONENT(ClearCustomPrefs, "ClearCustomPrefs");

void ClearCustomPrefs::OnStart() {
    engine::Prefs::Get().Delete(kLoadedShelfKey);
    engine::Prefs::Get().Delete(kLoadForParentsKey);
}

}  // namespace Quillo
