#include "engine/Engine.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Sounds.h"
#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace engine {

/// Each may use those before it; they end in the reverse order.
struct Engine::Services {
    EngineOptions options;

    Assets assets{options.assetFolders};
    Clock clock{options.virtualStart};
    Random random{options.seed};
    Input input;
    Mixer mixer;
    Sounds sounds;

    Scheduler scheduler;
    World world;
};

Engine::Engine(EngineOptions options) {
    ++engineRun;
    services.reset(new Services{std::move(options)});
    services->world.SceneLeft.Subscribe(services->sounds, [this] { services->sounds.LeaveScene(); });
}

Engine::~Engine() {
    services->world.Quit();
}

void Engine::Step(float seconds) {
    Services& all = *services;
    all.clock.Advance(seconds);
    const float gameSeconds = all.clock.frameSeconds();

    all.input.BeginFrame();
    EventSystem::RunFrame();

    all.world.RunFirstRuns();

    for (physicsDebt += gameSeconds; physicsDebt >= Clock::kPhysicsSeconds; physicsDebt -= Clock::kPhysicsSeconds) {
        all.world.RunPhysicsStep();
        all.scheduler.Resume(Phase::Physics);
    }

    all.world.RunFrame(gameSeconds);
    all.scheduler.Resume(Phase::Frame);

    // Tweens.
    all.scheduler.Resume(Phase::AfterTweens);

    // Skeletons.

    all.world.RunLateFrame(gameSeconds);

    // Layout.

    all.scheduler.Resume(Phase::EndOfFrame);
    all.world.RunDestruction();
    all.world.RunSceneChanges();

    all.sounds.Step(all.clock.realFrameSeconds());
    all.mixer.Step(all.clock.realFrameSeconds());
}

void Engine::SetPaused(bool value) {
    if (std::exchange(isPaused, value) == value) return;
    services->input.SetFocus(!value);
    services->mixer.SetSuspended(value);
    services->world.NotifyPause(value);
}

}  // namespace engine
