// layer: engine
// Rich text as a server may send it: the parts must cover the visible text exactly, in order, on whole characters.
#include "engine/text/RichText.h"

#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const engine::RichText rich = engine::RichText::Parse(source, 40);
    std::size_t at = 0;
    for (const engine::RichText::Run& run : rich.runs) {
        if (run.begin != at || run.end < run.begin || run.end > rich.text.size()) std::abort();
        const bool midCharacter = run.begin < rich.text.size() && (rich.text[run.begin] & 0xC0) == 0x80;
        if (midCharacter) std::abort();
        if (run.look.link >= static_cast<int>(rich.links.size())) std::abort();
        if (!(run.look.sizeFactor > 0)) std::abort();
        at = run.end;
    }
    if (at != rich.text.size()) std::abort();
    if (!g_utf8_validate(rich.text.data(), static_cast<gssize>(rich.text.size()), nullptr)) std::abort();
    engine::RichText::Plain(source);
    return 0;
}
