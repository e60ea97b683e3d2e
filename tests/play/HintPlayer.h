// A player that does only what a game's hint shows, and a masher that does everything else. Neither knows any game.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "drive/Driver.h"

namespace play {

/// The object that the end of every game switches on.
inline constexpr const char* kEndOfGame = "EndGamePopup";

bool GameHasEnded(const drive::Driver& app);

/// Whether the object takes touches: it has a collider or is a button.
bool Touchable(const drive::SeenObject& seen);

/// The object's path names the app's back button.
bool IsBackButton(const drive::SeenObject& seen);

/// Watches each show of the hint, then does what it showed with one finger: a press where its finger comes down,
/// a drag along its way and a lift where it lifts; a tap where a hint that never presses shows. Returns whether the
/// game ended within `seconds` of game time. `watch`, when given, sees each stroke just before it is followed: the
/// points its finger passes, first to last, and what was on screen when the hint showed its first point.
using StrokeWatch =
    std::function<void(const std::vector<engine::Vec2>& stroke, const std::vector<drive::SeenObject>& seen)>;
bool PlayByHints(drive::Driver& app, double seconds, const StrokeWatch& watch = {});

/// Several fingers pressing, tapping and dragging at random places and on things that can be touched, snatching
/// them wherever they are, for `seconds` or until the game ends. `screen` is its size in pixels. Keeps off the back
/// button. Every finger is lifted at the end.
void Mash(drive::Driver& app, engine::Vec2 screen, double seconds, uint32_t seed);

}  // namespace play
