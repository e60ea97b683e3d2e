// Where a hint may point: at a place a child can touch, wholly on the glass and under none of the app's buttons.
#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace HintAim {

/// What the object can be touched on, or else what it shows, in screen pixels from the bottom left.
engine::Rect ScreenRect(const engine::Object& object);

/// Whether a thing `size` pixels across, centred on the screen point, lies wholly on the glass with no button over
/// it but those of `own` and what lies below it.
bool Clear(engine::Vec2 pixel, engine::Vec2 size, const engine::Object* own);

/// Where a finger touching `target` with a thing `size` pixels across should go: the target's position when that is
/// clear, or else the clear point nearest to it within what the target can be touched on. None when it has none.
std::optional<engine::Vec3> Aim(const engine::Object& target, engine::Vec2 size);

}  // namespace HintAim
