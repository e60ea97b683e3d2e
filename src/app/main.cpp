// The app in a window.
#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>
#include <random>

#include "app/Launch.h"
#include "app/Settings.h"
#include "engine/audio/Mixer.h"
#include "engine/base/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/device/ReminderSchedule.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"

// Reads the command line, then the settings, then either posts reminders or opens the window and
// runs the engine. The options are filled in step by step and must be complete before the engine
// is built from them.
int main(int argc, char** argv) {
    engine::EngineOptions options;
    // Set before the options are bound: the parser overwrites a variable only when its option is
    // given, so this stays the default for --data.
    options.dataFolder = app::DefaultDataDirectory();
    std::string size = "1280x720", configFile;
    bool fullscreen = false, verbose = false, deliverReminders = false;

    CLI::App commandLine("Orvel: learning games for children of two to five", "orvel");
    commandLine.set_version_flag("--version", std::string("orvel ") + engine::build::Version());
    commandLine.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the display");
    commandLine.add_option("--config", configFile, "The settings file")->type_name("FILE");
    commandLine.add_option("--data", options.dataFolder, "Where stored settings, files and the log are kept")
        ->type_name("DIR");
    commandLine.add_flag("--verbose", verbose, "Show the development log");
    commandLine.add_flag("--deliver-reminders", deliverReminders, "Post the reminders that are due, then exit");
    commandLine.add_option("URL", options.launchUrl, "A deep link");
    // Returns from main by itself for --help, --version and a malformed command line.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // The size is checked before anything is opened, even when only reminders are to be
        // delivered.
        const auto [width, height] = app::ParseSize(size);
        options.config = app::LoadSettings(configFile);
        // Needs the final data folder, so it comes after parsing. A settings error is thrown
        // before this and reaches the user through the handler below.
        app::StartLog(options.dataFolder, verbose);
        // This path needs neither window nor assets, so it leaves before either is touched.
        if (deliverReminders) {
            engine::ReminderSchedule(options.dataFolder).DeliverDue(options.config, std::time(nullptr));
            return 0;
        }

        engine::Window window(options.config.productName, width, height, fullscreen);
        // Must come before the engine is built, because it is given the options to add to. The
        // window is also declared first so that it outlives the engine.
        window.DescribeScreen(options);
        options.assetFolders = {app::FindAssets()};
        engine::Log("Assets from " + options.assetFolders.front());
        options.seed = std::random_device()();
        options.desktopDevice = true;
        engine::Engine engine(options);
        engine::Mixer::Get().OpenDevice();
        engine::Picture::SetPrefetching(true);
        const char* first = app::FirstScene(options.config);
        // The scene's name also names its file: "Intro" is read from scenes/Intro.yaml.
        engine::World::Get().OpenScene(first, engine::Data::Load(fmt::format("scenes/{}.yaml", first)));
        window.Run(engine);
    } catch (const std::exception& error) {
        // Written straight to standard error, since the failure may have come before the log was
        // started.
        std::cerr << "orvel: " << error.what() << '\n';
        return 1;
    }
}
