/*
 * Plays a running app through its Driver, either by its hints or at random. PlayByHints lets
 * WatchShow record a hint's whole show as strokes and only then replays them through Follow, so
 * nothing is touched while a show is being watched. Mash draws its touches from a seeded generator
 * and tracks which fingers are down. Both count time by the app's own clock and look for the end
 * of the game every so many passes.
 */
#include "play/HintPlayer.h"

#include <algorithm>
#include <random>
#include <set>
#include <utility>

namespace play {
namespace {

using engine::Rect;
using engine::Vec2;
using Stroke = std::vector<Vec2>;

// Counted in passes of PlayByHints' loop: a pass that watches and follows a whole show counts as
// one, like a pass of one frame.
constexpr int kFramesBetweenEndChecks = 30;
constexpr int kFingers = 4;
constexpr const char* kBackButton = "BackButton";

struct Shown {
    Stroke stroke;
    std::vector<drive::SeenObject> seen;  // when its first point showed, if asked for
};

/// The strokes of one show, from when the hint appears until it goes. A stroke cut off by the hint vanishing
/// while pressed is dropped, since its end is unknown.
std::vector<Shown> WatchShow(drive::Driver& app, drive::Hint first, bool look) {
    std::vector<Shown> strokes;
    Shown pressing;
    bool everPressed = false;
    const auto seen = [&] { return look ? app.Objects() : std::vector<drive::SeenObject>{}; };
    // Taken before any frame passes, for the tap that stands in when the hint never presses.
    const std::vector<drive::SeenObject> atFirst = seen();
    for (std::optional<drive::Hint> hint = first; hint; hint = app.CurrentHint()) {
        if (hint->pressed) {
            everPressed = true;
            if (pressing.stroke.empty()) pressing.seen = seen();
            // Only neighbours are compared: points A, A, B, A become A, B, A.
            if (pressing.stroke.empty() || pressing.stroke.back() != hint->point)
                pressing.stroke.push_back(hint->point);
        } else if (!pressing.stroke.empty()) {
            // The exchange leaves an empty stroke behind, which is how the next press is known to
            // be a new one.
            strokes.push_back(std::exchange(pressing, {}));
        }
        app.Frames(1);
    }
    // A press that was cut off still counts as a press, so such a show may give no strokes at all.
    if (!everPressed) strokes.push_back({{first.point}, atFirst});
    return strokes;
}

// Needs at least one point, which WatchShow's strokes have; a single point makes a tap.
void Follow(drive::Driver& app, const Stroke& stroke) {
    app.Down(0, stroke.front());
    for (size_t i = 1; i < stroke.size(); ++i) app.Move(0, stroke[i]);
    app.Up(0);
}

bool Inside(const Rect& rect, Vec2 point) {
    return point.x >= rect.min.x && point.x <= rect.max.x && point.y >= rect.min.y && point.y <= rect.max.y;
}

}  // namespace

// "Collider" may stand anywhere in a component's name, but "Button" must be the whole of it.
bool Touchable(const drive::SeenObject& seen) {
    return std::ranges::any_of(seen.components, [](const std::string& name) {
        return name.find("Collider") != std::string::npos || name == "Button";
    });
}

// The slash makes the last part match whole: "/Canvas/BackButton" does, "/Canvas/OldBackButton"
// does not.
bool IsBackButton(const drive::SeenObject& seen) {
    return seen.path.ends_with(std::string("/") + kBackButton);
}

bool GameHasEnded(const drive::Driver& app) {
    const std::string ending = std::string("/") + kEndOfGame;
    return std::ranges::any_of(app.Objects(),
                               [&](const drive::SeenObject& seen) { return seen.path.ends_with(ending); });
}

bool PlayByHints(drive::Driver& app, double seconds, const StrokeWatch& watch) {
    const double deadline = app.time() + seconds;
    // The deadline is tested between shows, so a show that began in time is still followed to its
    // end.
    for (int frame = 0; app.time() < deadline; ++frame) {
        if (frame % kFramesBetweenEndChecks == 0 && GameHasEnded(app)) return true;
        if (const auto hint = app.CurrentHint()) {
            for (const Shown& shown : WatchShow(app, *hint, static_cast<bool>(watch))) {
                if (watch) watch(shown.stroke, shown.seen);
                Follow(app, shown.stroke);
            }
        } else {
            app.Frames(1);
        }
    }
    // The game may have ended since the last check in the loop.
    return GameHasEnded(app);
}

void Mash(drive::Driver& app, Vec2 size, double seconds, uint32_t seed) {
    std::mt19937 chance(seed);
    auto between = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance); };

    std::optional<Rect> backButton;
    auto refreshBackButton = [&] {
        // Cleared first, so that a button that has gone no longer blocks its old place.
        backButton.reset();
        for (const drive::SeenObject& seen : app.Objects()) {
            if (IsBackButton(seen)) backButton = seen.rect;
        }
    };
    // Half the presses go to something that can be touched, wherever it is at that moment.
    auto anyPoint = [&]() -> Vec2 {
        if (between(0, 1) < 0.5f) {
            std::vector<Rect> targets;
            for (const drive::SeenObject& seen : app.Objects()) {
                if (Touchable(seen) && seen.rect.size().x > 0 && !IsBackButton(seen)) {
                    targets.push_back(seen.rect);
                }
            }
            if (!targets.empty()) {
                const Rect& target = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(chance)];
                return {between(target.min.x, target.max.x), between(target.min.y, target.max.y)};
            }
        }
        return {between(0, size.x), between(0, size.y)};
    };
    auto safePoint = [&] {
        for (;;) {
            const Vec2 point = anyPoint();
            // Draws again until the point is clear of the button, whose edges count as part of it.
            if (!backButton || !Inside(*backButton, point)) return point;
        }
    };

    std::set<int> down;
    const double end = app.time() + seconds;
    for (int step = 0; app.time() < end; ++step) {
        if (step % 20 == 0) {
            if (GameHasEnded(app)) break;  // the pop-up's own taps would leave the game
            refreshBackButton();
        }
        const int finger = std::uniform_int_distribution(0, kFingers - 1)(chance);
        // A finger that is down moves on 0.7 of the rolls and lifts on the rest; one that is up
        // presses and stays on 0.6, taps on 0.2 and waits on 0.2.
        const float roll = between(0, 1);
        if (down.contains(finger)) {
            if (roll < 0.7f) {
                app.Move(finger, safePoint());
            } else {
                app.Up(finger);
                down.erase(finger);
            }
        } else if (roll < 0.6f) {
            app.Down(finger, safePoint());
            down.insert(finger);
        } else if (roll < 0.8f) {
            // The finger is up again before the next step, so it never enters the set.
            app.Down(finger, safePoint());
            app.Frames(std::uniform_int_distribution(1, 6)(chance));
            app.Up(finger);
        } else {
            app.Frames(std::uniform_int_distribution(1, 20)(chance));
        }
    }
    for (const int finger : down) app.Up(finger);
}

}  // namespace play
