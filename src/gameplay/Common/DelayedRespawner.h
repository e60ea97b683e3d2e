// Brings back an object that can reappear, after a delay or once a condition holds; and a steady spin.
#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace Quillo {

/// Something that can appear again in its place.
class ICanSpawn {
public:
    virtual ~ICanSpawn() = default;
    virtual void Respawn() = 0;
    /// Where it appears; some spawners deal these places out.
    virtual engine::Object& SpawnPoint() = 0;
};

/// True when the object may come back now.
using SpawnCondition = std::function<bool()>;

class DelayedRespawner : public engine::Component {
public:
    static void Describe(engine::Fields<DelayedRespawner>&) {}

    /// At once unless `delay` is above 0. The wait ends with the respawner.
    void StartDelayedSpawn(ICanSpawn* spawnObject, float delay);
    /// Tries `condition` now and then at the end of every frame.
    void StartDelayedSpawn(ICanSpawn* spawnObject, SpawnCondition condition);

private:
    engine::Routine RespawnAfter(ICanSpawn* spawnObject, std::function<bool()> alive, float delay);
    engine::Routine RespawnWhen(ICanSpawn* spawnObject, std::function<bool()> alive, SpawnCondition condition);
};

class Rotator : public engine::Component {
public:
    static void Describe(engine::Fields<Rotator>& fields);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    float speed = 5;  // degrees a second
    engine::Ref<engine::Object> target;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
};

}  // namespace Quillo
