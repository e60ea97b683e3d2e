/*
 * Runs particle emitters for a set number of frames or seconds and checks how many particles live,
 * where they are and when the emitter stops.
 */
#include <gtest/gtest.h>

#include "engine/render/Particles.h"
#include "support/Stage.h"

using namespace engine;

TEST(Particles, ABurstFliesOnWhereItWasSentOutAndDiesAway) {
    Stage stage(R"([{name: Funnel, scale: 2, Particles:
        {pictures: [common/puff], playOnEnable: false, burst: 5, spread: 0, speed: 3, lifetime: 2}}])");
    auto& smoke = stage.Get<Particles>("Funnel");
    stage.Frames(5);
    EXPECT_FALSE(smoke.playing());

    smoke.Play();
    stage.Frames();
    smoke.object().SetPosition({40, 0, 0});
    stage.Frames(60);
    EXPECT_EQ(smoke.count(), 5u);
    // The particles stay behind when the object moves to x = 40. In one second they rise by speed
    // 3 times scale 2, which is 6.
    EXPECT_NEAR(smoke.bounds().center().x, 0, 0.01);
    EXPECT_NEAR(smoke.bounds().center().y, 6, 0.01);
    stage.Frames(62);
    EXPECT_FALSE(smoke.playing());
}

TEST(Particles, ALoopKeepsItsRateUntilItsObjectIsSwitchedOff) {
    Stage stage("[{name: Spring, Particles: {pictures: [common/sparkle], loop: true, rate: 10, lifetime: 2}}]");
    auto& spray = stage.Get<Particles>("Spring");
    stage.Wait(10);
    // Ten a second, each living for 2 s, settle at 20.
    EXPECT_NEAR(spray.count(), 20, 1);
    spray.object().SetActive(false);
    EXPECT_FALSE(spray.playing());
}
