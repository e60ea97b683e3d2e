/*
 * Casts at the first touch in the engine's current list; without touches the answer is false and
 * nothing is cast.
 */
#include "core/RecentTouchOnlyInput/RaycastHelper.h"

#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"

bool RaycastHelper::IsPointerOverUIObject() {
    const auto& touches = engine::Input::Get().touches();
    return !touches.empty() && !engine::Raycaster::CastAll(touches.front().position).empty();
}
