// layer: parents
// The shelf server's replies: the small file that names the content, the content, and one entry, and the check that
// decides whether a downloaded content may replace the cached one.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "parents/MoreApps/ShelfData.h"
#include "parents/MoreApps/ShelfItemInfo.h"

using namespace Orvel::MoreApps;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ParseJson<MetaJson>(text);
    } catch (const std::runtime_error&) {
    }
    try {
        ParseJson<ShelfItemInfo>(text);
    } catch (const std::runtime_error&) {
    }
    try {
        const ContentJson content = ParseJson<ContentJson>(text);
        for (const ShelfEntry& entry : content.apps) {
            if (entry) ShelfData::IsUsable(*entry);
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
