// The lap a child takes through the whole app: from the intro to the island, and from there into every game, played
// by its hint alone, and back through the end-of-game pop-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace play {

/// From the intro, by a touch on the start screen unless the menu opens on the island, until the island is in view
/// and takes taps. False when it never came into view.
bool GoToIsland(drive::Driver& app);

/// The game of each icon on the island, in the island's order.
std::vector<std::string> IslandGames(const drive::Driver& app);

/// Whether the game's stand on the island, in the running menu, shows the flag and star of a finished game.
bool IslandShowsFinished(const std::string& game);

/// From the island, once through every game: its icon brought into view by dragging the island and tapped, the game
/// played by its hint alone, the pop-up tapped until the island is back, and the game's stand checked for its mark.
/// `inEachGame`, when given, is called with the game's name as soon as it has opened. Returns what went wrong, each
/// line naming its game; errors logged on the way are among them.
std::vector<std::string> PlayLap(drive::Driver& app,
                                 const std::function<void(const std::string&)>& inEachGame = nullptr);

}  // namespace play
