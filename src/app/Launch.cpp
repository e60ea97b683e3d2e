/*
 * Prepares a run of the program: checks a window size, finds the assets folder and sets up the
 * log. A bad size ends in an exception, while a log file that cannot be opened costs only the
 * file.
 */
#include "app/Launch.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <sstream>

#include "engine/base/BuildInfo.h"

namespace app {

std::pair<int, int> ParseSize(const std::string& text) {
    constexpr int kShortestSide = 64, kLongestSide = 8192;
    int width = 0, height = 0;
    char cross = 0;
    std::istringstream words(text);
    words >> width >> cross >> height;
    // eof() holds only if the height's digits end the text, so "1280x720" passes and "1280x720p"
    // does not. A number that fails to parse leaves a zero side or no cross, and is refused here
    // too.
    if (!words.eof() || cross != 'x' || std::min(width, height) < kShortestSide ||
        std::max(width, height) > kLongestSide) {
        throw std::runtime_error(fmt::format("the size '{}' is not WIDTHxHEIGHT with sides from {} to {}", text,
                                             kShortestSide, kLongestSide));
    }
    return {width, height};
}

std::string FindAssets() {
    std::error_code error;
    // Going up twice turns /usr/bin/orvel into /usr, which gives /usr/share/orvel/assets.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const auto installed = prefix / "share/orvel/assets";
    return std::filesystem::is_directory(installed, error) ? installed.string() : engine::build::AssetsFolder();
}

void StartLog(const std::string& dataDirectory, bool verbose) {
    constexpr size_t kBytesPerFile = 1 << 20, kOlderFiles = 1;
    const auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_level(verbose ? spdlog::level::trace : spdlog::level::err);
    const auto logger = std::make_shared<spdlog::logger>("orvel", console);
    logger->flush_on(spdlog::level::info);
    // The logger becomes the default before the file is opened, so that a failure below is still
    // reported on the console.
    spdlog::set_default_logger(logger);
    try {
        logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(dataDirectory + "/orvel.log",
                                                                                         kBytesPerFile, kOlderFiles));
    } catch (const spdlog::spdlog_ex& error) {
        spdlog::error("Cannot keep a log: {}", error.what());
    }
}

}  // namespace app
