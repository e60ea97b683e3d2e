// The app in a window, started as orvel starts, that opens the scene named on its command line once the menu is
// shown, as the driver does (MainMenu stays on the menu's start page): for measuring the CPU of a page, which a child's
// touch would otherwise have to reach. With a fourth argument it keeps the number of frames shown so far in that file,
// written anew ten times a second, for pictures a second. Usage: still-page SCENE WIDTHxHEIGHT DATA_FOLDER
// [FRAMES_FILE]
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "app/Launch.h"
#include "app/Settings.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: still-page SCENE WIDTHxHEIGHT DATA_FOLDER [FRAMES_FILE]\n";
        return 2;
    }
    const std::string scene = argv[1];
    try {
        const auto [width, height] = app::ParseSize(argv[2]);
        engine::EngineOptions options;
        options.dataFolder = argv[3];
        options.config = app::LoadSettings("");
        app::StartLog(options.dataFolder, true);
        engine::Window window("still-page", width, height, false);
        window.DescribeScreen(options);
        options.assetFolders = {app::FindAssets()};
        options.desktopDevice = true;
        engine::Engine engine(options);
        engine::Mixer::Get().OpenDevice();
        engine::Picture::SetPrefetching(true);

        const engine::Referent bench;
        engine::World::Get().ActiveSceneChanged.Subscribe(bench, [&](const std::string& opened) {
            if (opened == "MainMenu" && scene != opened) {
                engine::World::Get().Send("[Scene Transition Controller]", "OpenScene", scene);
            }
            if (opened == scene) engine::Log("Opened the page to measure");
        });
        const char* first = app::FirstScene(options.config);
        engine::World::Get().OpenScene(first, engine::Data::Load(fmt::format("scenes/{}.yaml", first)));
        std::jthread counting;
        if (argc == 5) {
            counting = std::jthread([&window, file = std::string(argv[4])](std::stop_token stop) {
                for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
                    std::ofstream(file + ".new") << window.framesShown() << '\n';
                    std::filesystem::rename(file + ".new", file);
                }
            });
        }
        window.Run(engine);
    } catch (const std::exception& error) {
        std::cerr << "still-page: " << error.what() << '\n';
        return 1;
    }
}
