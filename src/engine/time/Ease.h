// How a motion speeds up and slows down: the standard eases, and curves through points of one's own.
#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
    Step,  ///< stays at 0 until the very end
};
// clang-format on

/// Maps progress (clamped to 0..1) to the share of the way covered. Back and Elastic overshoot.
float Evaluate(Ease ease, float progress);

/// A smooth function through points that never overshoots between two of them and is level beyond the outer ones.
/// In scene data: `[[0, 0], [0.7, 1.1], [1, 1]]`, a number for a constant, or the name of an ease.
class Curve {
public:
    struct Point {
        float time = 0;
        float value = 0;
    };

    Curve(Ease ease = Ease::Linear) : ease(ease) {}
    explicit Curve(std::vector<Point> points);

    float operator()(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    Ease ease = Ease::Linear;  // serves while there are no points
    std::vector<Point> points;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Data& data, const Resolver& resolver);
};

}  // namespace engine
