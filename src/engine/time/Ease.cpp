/*
 * Turns progress or time into a value, by a named ease or by a cubic curve through points. A Curve
 * keeps its points sorted, holds the outer values beyond them and hands its time to Evaluate while
 * it has none. Its Codec picks the form from the data: a list, a name or a constant.
 */
#include "engine/time/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // a tenth of the way beyond the end
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1. The second has its low of 0.75 at t = 1.5 / 2.75 and climbs by
// 7.5625 * (0.5 / 2.75)^2 = 0.25 to either side.
float BounceOut(float t) {
    constexpr float steepness = 7.5625f;
    constexpr float span = 2.75f;
    const auto arc = [t](float centre, float base) { return steepness * (t - centre) * (t - centre) + base; };
    if (t < 1 / span) return arc(0, 0);
    if (t < 2 / span) return arc(1.5f / span, 0.75f);
    if (t < 2.5f / span) return arc(2.25f / span, 0.9375f);
    return arc(2.625f / span, 0.984375f);
}

// The "In" form of each family, in the order of the enumeration; the other two forms are its reflections.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    if (ease == Ease::Step) return 0;

    // Linear and Step must have returned by now, as neither belongs to a family. OutCubic gives 7:
    // 7 / 3 = 2 picks the cubic, 7 % 3 = 1 the Out form.
    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0:
            return in(progress);
        case 1:
            return 1 - in(1 - progress);
        default:
            return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

Curve::Curve(std::vector<Point> points) : points(std::move(points)) {
    std::ranges::sort(this->points, {}, &Point::time);
}

float Curve::operator()(float time) const {
    if (points.empty()) return Evaluate(ease, time);
    if (time <= points.front().time) return points.front().value;
    if (time >= points.back().time) return points.back().value;

    // The checks above leave 1 to size - 1 here. `from` lies at or before `time` and `to` after
    // it, so the width is above zero even when points share a time.
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(points, time, {}, &Point::time) - points.begin());
    const Point from = points[next - 1];
    const Point to = points[next];
    const float width = to.time - from.time;
    const float t = (time - from.time) / width;
    // Zero at both points, this bends the smoothstep, which is level there, to the slopes wanted.
    const float bend = t * (1 - t) * width * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

float Curve::SlopeAt(std::size_t index) const {
    const auto chord = [this](std::size_t first) {
        const float width = points[first + 1].time - points[first].time;
        return width > 0 ? (points[first + 1].value - points[first].value) / width : 0;
    };
    if (index == 0) return chord(0);
    if (index + 1 == points.size()) return chord(index - 1);
    // The harmonic mean of the two chords is what keeps the curve from overshooting.
    const float before = chord(index - 1);
    const float after = chord(index);
    // Chords of opposite sign, or a level one, give 0, so peaks stay on their points. Slopes of 1
    // and 3 give 6 / 4 = 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Codec<Curve>::Read(Curve& curve, const Data& data, const Resolver& resolver) {
    if (data.IsList()) {
        std::vector<Curve::Point> points;
        for (const Data& item : data.items) points.push_back({item.AsVec2().x, item.AsVec2().y});
        if (points.empty()) data.Fail("a curve needs at least one point");
        curve = Curve(std::move(points));
    } else if (std::isalpha(static_cast<unsigned char>(data.AsText()[0]))) {
        Ease ease{};
        Codec<Ease>::Read(ease, data, resolver);
        curve = ease;
    } else {
        // A single point gives its value at any time.
        curve = Curve(std::vector{Curve::Point{0, data.AsFloat()}});
    }
}

}  // namespace engine
