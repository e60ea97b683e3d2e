// layer: parents
// The version server's reply, and the build numbers read from it.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "parents/UpdateApp/Service/UpdateAppServices.h"

using namespace Orvel::UpdateApp::Service;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        ParseBuild(text);
    } catch (const std::runtime_error&) {
    }
    // The JSON library's exceptions do not derive from runtime_error, so both kinds are caught;
    // another type would escape and end the run as a failure.
    try {
        const UpdateAppRequestModel model = ParseVersionReply(text);
        for (const auto& version : {model.MinimumRequired, model.Latest}) {
            // Each build has its own try, so a malformed minimum does not keep the latest one from
            // being parsed.
            try {
                if (version) ParseBuild(version->Build);
            } catch (const std::runtime_error&) {
            }
        }
    } catch (const nlohmann::json::exception&) {
    } catch (const std::runtime_error&) {
    }
    return 0;
}
