// The one seedable source of every random draw.
#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace engine {

class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed);
    ~Random() override;

    /// From `min` up to but not including `end`; `min` when that range is empty.
    int Int(int min, int end);
    float Float(float min = 0, float max = 1);

private:
    struct Generator;
    std::unique_ptr<Generator> generator;
};

}  // namespace engine
