/*
 * Creates every service, connects a few of them and advances them all in a fixed order once per
 * Step. Scenes, tweens and skeletons run on game time, while HTTP and audio run on the real length
 * of the frame. Routines are resumed at four points of the frame, each after the work whose
 * results they wait for.
 */
#include "engine/Engine.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Sounds.h"
#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/device/ActiveConfig.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/ScriptedDevice.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/ui/AlertView.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

std::unique_ptr<Device> MakeDevice(const EngineOptions& options) {
    if (options.desktopDevice) return std::make_unique<DesktopDevice>(options.dataFolder);
    return std::make_unique<ScriptedDevice>(options.scriptedLanguage);
}

}  // namespace

/// Each may use those before it; they end in the reverse order.
struct Engine::Services {
    // Comes first because the initialisers below read it.
    EngineOptions options;

    Assets assets{options.assetFolders};
    Clock clock{options.virtualStart};
    Random random{options.seed};
    Screen screen{options.screenWidth, options.screenHeight, options.dpi};
    ActiveConfig config{options.config};
    Prefs prefs{options.dataFolder + "/settings.db"};
    DataFolder files{options.dataFolder + "/files"};
    std::unique_ptr<Device> device = MakeDevice(options);
    Localization localization;
    Http http;
    Input input;
    Physics physics;
    Mixer mixer;
    Sounds sounds;

    Tweener tweener;
    Skeletons skeletons;
    Scheduler scheduler;
    World world;
    AlertView alertView;
};

Engine::Engine(EngineOptions options) {
    ++engineRun;
    // Only the options are given; the other members then build themselves in the order of
    // declaration.
    services.reset(new Services{std::move(options)});
    services->device->launchUrl = services->options.launchUrl;
    services->device->nativeMessageReceived.Subscribe(this, [](const NativeMessage& message) {
        World::Get().Send(message.object, message.action, message.argument);
    });
    services->world.SceneLeft.Subscribe(services->sounds, [this] { services->sounds.LeaveScene(); });
}

Engine::~Engine() {
    // Runs before the services are destroyed, so whatever the world does on quitting still finds
    // them all.
    services->world.Quit();
}

void Engine::Step(float seconds) {
    Services& all = *services;
    all.clock.Advance(seconds);
    const float gameSeconds = all.clock.frameSeconds();
    all.screen.Step();

    all.input.BeginFrame();
    EventSystem::RunFrame();
    all.physics.DeliverTaps();

    all.world.RunFirstRuns();

    // Physics advances in equal steps, and the rest is carried over. If a step were 0.02 seconds,
    // a frame of 0.05 would run two and leave 0.01 owed; a short frame may run none.
    for (physicsDebt += gameSeconds; physicsDebt >= Clock::kPhysicsSeconds; physicsDebt -= Clock::kPhysicsSeconds) {
        all.world.RunPhysicsStep();
        all.physics.DeliverContacts();
        all.scheduler.Resume(Phase::Physics);
    }

    all.world.RunFrame(gameSeconds);
    all.http.Step(all.clock.realFrameSeconds());
    all.scheduler.Resume(Phase::Frame);

    all.tweener.Step(gameSeconds, all.clock.realFrameSeconds());
    all.scheduler.Resume(Phase::AfterTweens);

    all.skeletons.Step(gameSeconds);

    // Follows tweens and skeletons, so late code sees where they have put things in this frame.
    all.world.RunLateFrame(gameSeconds);

    all.alertView.Step();
    LayoutComponent::RunLayout();

    // Resumed after layout, so these routines can read the frame's final sizes.
    all.scheduler.Resume(Phase::EndOfFrame);
    all.world.RunDestruction();
    all.world.RunSceneChanges();
    // Comes after destruction and scene changes, so that settings written during them are
    // committed in the same frame.
    all.prefs.Commit();

    all.sounds.Step(all.clock.realFrameSeconds());
    all.mixer.Step(all.clock.realFrameSeconds());
}

void Engine::SetPaused(bool value) {
    // Repeating the present state does nothing, so the world gets one notice per change.
    if (std::exchange(isPaused, value) == value) return;
    services->input.SetFocus(!value);
    services->mixer.SetSuspended(value);
    // Told before the commit, so that what is saved in answer to the pause is included.
    services->world.NotifyPause(value);
    services->prefs.Commit();  // no frame follows in the background
}

}  // namespace engine
