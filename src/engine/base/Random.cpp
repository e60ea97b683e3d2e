/*
 * Draws numbers from one seeded 64-bit Mersenne Twister, so equal seeds and equal calls repeat a
 * sequence.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

struct Random::Generator {
    std::mt19937_64 bits;
};

Random::Random(uint64_t seed) : generator(new Generator{std::mt19937_64(seed)}) {}
Random::~Random() = default;

int Random::Int(int min, int end) {
    // The distribution includes both ends, hence `end - 1`. An empty range consumes no draw.
    return end <= min ? min : std::uniform_int_distribution(min, end - 1)(generator->bits);
}

float Random::Float(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(generator->bits);
}

}  // namespace engine
