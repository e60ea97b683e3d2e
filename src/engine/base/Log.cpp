#include "engine/base/Log.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace engine {
namespace {

// The app itself never collects faults, so one that repeats every frame must not grow without bound.
constexpr size_t kMostFaultsKept = 100;
std::vector<std::string> faults;

}  // namespace

void Log(std::string_view line) {
    spdlog::info(line);
}
void LogWarning(std::string_view line) {
    spdlog::warn(line);
}
void LogError(std::string_view line) {
    spdlog::error(line);
}

void ReportFault(const std::string& line) {
    LogError(line);
    if (faults.size() < kMostFaultsKept) faults.push_back(line);
}

std::vector<std::string> TakeFaults() {
    return std::exchange(faults, {});
}

}  // namespace engine
