// An engine on a fresh data folder, for tests that set up a scene and step it.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/World.h"

/// Fails the test if a fault is left uncollected at its end.
class Stage {
public:
    explicit Stage(const std::string& sceneYaml = "[]", engine::EngineOptions options = {});
    ~Stage();

    void Open(const std::string& sceneYaml, const std::string& name = "Test");
    void Frames(int count = 1);
    void Wait(float seconds);

    /// By name or absolute path; throws when there is none.
    engine::Object& Find(const std::string& nameOrPath) const;
    template <class T>
    T& Get(const std::string& nameOrPath) const {
        return Find(nameOrPath).Require<T>();
    }

    std::string dataFolder;
    std::unique_ptr<engine::Engine> engine;
};
