// The development log, and the boundary at which an exception costs one callback.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// These write to spdlog's default logger.
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

/// Logs a programming or scene-data error and keeps it for `TakeFaults`. Main thread only.
void ReportFault(const std::string& line);
/// The faults since the last call; the driver shows them and tests fail on them.
std::vector<std::string> TakeFaults();

/// Runs `callback`; an exception becomes a fault that names `owner`.
template <class Callback>
void Guarded(const Owner& owner, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault((owner ? owner->Label() + ": " : "") + error.what());
    }
}

}  // namespace engine
