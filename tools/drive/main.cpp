// orvel-drive: the app without a window, steered by one command a line.
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Launch.h"
#include "app/Settings.h"
#include "drive/Protocol.h"

int main(int argc, char** argv) {
    drive::Options options;
    engine::EngineOptions& settings = options.engine;
    std::string size = "1920x1080", configFile;

    CLI::App commandLine("Runs Orvel without a window; see docs/driver.md", "orvel-drive");
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--size", size, "The screen's size")->type_name("WxH");
    commandLine.add_option("--dpi", settings.dpi, "The screen's density")->check(CLI::NonNegativeNumber);
    commandLine.add_option("--seed", settings.seed, "Decides every random draw");
    commandLine.add_option("--lang", settings.scriptedLanguage, "The device's language")->type_name("TAG");
    commandLine.add_option("--config", configFile, "The settings file")->type_name("FILE");
    commandLine.add_option("--data", settings.dataFolder, "The data directory; without it, a temporary one")
        ->type_name("DIR");
    commandLine.add_option("--scene", options.scene, "The scene to open after start-up")->type_name("NAME");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        std::tie(settings.screenWidth, settings.screenHeight) = app::ParseSize(size);
        if (!configFile.empty()) settings.config = app::LoadSettings(configFile);
        if (settings.dataFolder.empty()) {
            spdlog::set_default_logger(spdlog::stderr_logger_mt("orvel"));
        } else {
            app::StartLog(settings.dataFolder, false);
        }
        drive::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) std::cout << drive::Answer(driver, line) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "orvel-drive: " << error.what() << '\n';
        return 1;
    }
}
