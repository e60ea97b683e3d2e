/*
 * Runs an engine on a temporary folder for one test: the constructor fills in the options left
 * empty, starts the engine and opens the scene, and the destructor turns leftover faults into test
 * failures.
 */
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/base/BuildInfo.h"
#include "engine/time/Clock.h"

using namespace engine;

Stage::Stage(const std::string& sceneYaml, EngineOptions options) : dataFolder(testing::TempDir() + "orvel-XXXXXX") {
    constexpr double kSomeMorning = 1'800'000'000;
    if (!mkdtemp(dataFolder.data())) throw std::runtime_error("cannot make " + dataFolder);
    // A folder given in the options is used instead and is not removed at the end.
    if (options.dataFolder.empty()) options.dataFolder = dataFolder;
    if (options.assetFolders.empty()) options.assetFolders = {build::AssetsFolder(), build::TestAssetsFolder()};
    if (!options.virtualStart) options.virtualStart = kSomeMorning;
    // Drops faults left from earlier, which would otherwise fail this test.
    TakeFaults();
    engine = std::make_unique<Engine>(std::move(options));
    Open(sceneYaml);
}

Stage::~Stage() {
    // The engine ends first, so that faults raised while it shuts down are still collected below.
    engine.reset();
    for (const std::string& fault : TakeFaults()) ADD_FAILURE() << fault;
    std::filesystem::remove_all(dataFolder);
}

void Stage::Open(const std::string& sceneYaml, const std::string& name) {
    World::Get().OpenScene(name, Data::Parse(sceneYaml, name + ".yaml"));
}

void Stage::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->Step(Clock::kFrameSeconds);
}

void Stage::Wait(float seconds) {
    Frames(static_cast<int>(std::lround(seconds / Clock::kFrameSeconds)));
}

Object& Stage::Find(const std::string& nameOrPath) const {
    if (Object* found = World::Get().Find(nameOrPath)) return *found;
    throw std::runtime_error("no object " + nameOrPath);
}
