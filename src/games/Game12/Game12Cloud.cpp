/*
 * Starts one endless routine that moves the cloud a little each frame and sets it back once it
 * reaches the right end.
 */
#include "games/Game12/Game12Cloud.h"

#include "engine/time/Clock.h"

ENGINE_COMPONENT(Quillo::Game12Cloud, "Game12Cloud");

namespace Quillo {

using namespace engine;

void Game12Cloud::Describe(Fields<Game12Cloud>& fields) {
    fields.Add("rightEnd", &Game12Cloud::rightEnd).Required();
}

void Game12Cloud::OnCreate() {
    cloudRT = &object();
}

void Game12Cloud::OnStart() {
    Start(Drift());
}

Routine Game12Cloud::Drift() {
    for (;;) {
        co_await EndOfFrame();
        // The frame's wait stands above this test, so skipping a turn cannot spin without
        // yielding.
        if (!cloudRT || !rightEnd) continue;
        const Vec2 at = cloudRT->anchoredPosition();
        // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of
        // 0.05 s moves it 1 unit.
        cloudRT->SetAnchoredPosition({at.x + kSpeed * Clock::Get().frameSeconds(), at.y});
        const Vec3 world = cloudRT->position();
        // Going back by a fixed distance keeps the overshoot: with the end at 15, a cloud at 15.2
        // goes to -14.8.
        if (world.x >= rightEnd->position().x) cloudRT->SetPosition({world.x - kWrapBack, world.y, world.z});
    }
}

}  // namespace Quillo
