/*
 * Runs a wait as a routine on the respawner and then calls `Respawn`, provided the object still
 * exists. A second component turns its target a little each frame.
 */
#include "gameplay/Common/DelayedRespawner.h"

using namespace engine;

ENGINE_COMPONENT(Quillo::DelayedRespawner, "DelayedRespawner");
ENGINE_COMPONENT(Quillo::Rotator, "Rotator");

namespace Quillo {

namespace {

/// Whether the object is still there; one whose end cannot be noticed counts as always there.
std::function<bool()> LifeOf(ICanSpawn* spawnObject) {
    // `ICanSpawn` has no link to `Referent`, so the cast looks for one in the object's actual
    // class.
    const auto* referent = dynamic_cast<const Referent*>(spawnObject);
    if (!referent) return [] { return true; };
    return [life = Ref<const Referent>(referent)] { return static_cast<bool>(life); };
}

}  // namespace

void DelayedRespawner::StartDelayedSpawn(ICanSpawn* spawnObject, float delay) {
    if (!spawnObject) throw std::invalid_argument("Spawn object is null! (spawnObject)");
    if (delay > 0) {
        // The life check is taken before the wait, while the pointer is still good.
        Start(RespawnAfter(spawnObject, LifeOf(spawnObject), delay));
    } else {
        spawnObject->Respawn();
    }
}

void DelayedRespawner::StartDelayedSpawn(ICanSpawn* spawnObject, SpawnCondition condition) {
    Start(RespawnWhen(spawnObject, LifeOf(spawnObject), std::move(condition)));
}

// An object that has gone meanwhile is not brought back.
Routine DelayedRespawner::RespawnAfter(ICanSpawn* spawnObject, std::function<bool()> alive, float delay) {
    co_await Seconds(delay);
    if (alive()) spawnObject->Respawn();
}

Routine DelayedRespawner::RespawnWhen(ICanSpawn* spawnObject, std::function<bool()> alive, SpawnCondition condition) {
    while (!condition()) co_await EndOfFrame();
    // Life is checked only after the condition holds, so the condition may be called after the
    // object has gone and must not depend on it.
    if (alive()) spawnObject->Respawn();
}

void Rotator::Describe(Fields<Rotator>& fields) {
    fields.Add("speed", &Rotator::speed);
    fields.Add("target", &Rotator::target);
}

void Rotator::OnCreate() {
    if (!target) target = &object();
}

void Rotator::OnFrame(float seconds) {
    // At speed 5, a frame of 0.5 s turns the target by 2.5 degrees.
    if (target) target->Turn(speed * seconds);
}

}  // namespace Quillo
