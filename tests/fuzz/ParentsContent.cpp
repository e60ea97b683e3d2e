// layer: parents
// The parents' area content from the server: the file that names it, and the pages.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "parents/ForParents/ParentalContent.h"

using namespace OrvelUtils::OVToolkitAppIntegration::ForParents;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        ParseMetaData(text);
    } catch (const std::runtime_error&) {
    }
    try {
        ParseData(text);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
