// layer: parents
// The experiments server's replies: the assignments, and the answer to a report of a goal reached.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/device/ActiveConfig.h"
#include "engine/storage/Prefs.h"
#include "parents/Services/ABTests/ABTests.h"

#include <unistd.h>

using namespace OrvelUtils::OVToolkitUtilities::ABTests;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::ActiveConfig config{engine::Config{}};
    static engine::Prefs prefs(
        (std::filesystem::temp_directory_path() / ("orvel-fuzz-experiments-" + std::to_string(getpid()) + ".db"))
            .string());
    static ABTestRequester requester;
    static ABTestResultPoster poster;
    const std::string text(reinterpret_cast<const char*>(data), size);
    requester.OnSuccess(text);
    poster.OnSuccess(text);
    return 0;
}
