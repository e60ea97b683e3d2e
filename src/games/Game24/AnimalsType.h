// The animals of the which-animal game.
#pragma once

namespace Quillo {

enum class AnimalsType { Goat, Bird, Cow, Duck, Monkey, Dog };

}  // namespace Quillo
