// Reads the tags of rich text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text split into its visible characters and their looks.
///
/// The tags are `<b>`, `<i>`, `<u>`, `<color=#RRGGBB[AA]>`, `<size=N>`, `<size=N%>` and `<link="id">`, each with its
/// closing tag, and `<br>` and `<alpha=#AA>`; an alpha lasts until the next one or the end of the tag around it.
/// The source may come from a server, so parsing never fails: whatever is not a well-formed tag stays visible, a
/// stray closing tag is dropped, bad UTF-8 is replaced, and sizes and the length are capped.
struct RichText {
    struct Look {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        std::optional<std::uint32_t> rgb;  // none: the label's colour
        std::uint8_t alpha = 255;
        float sizeFactor = 1;  // of the label's font size
        int link = -1;         // index into `links`

        bool operator==(const Look&) const = default;
    };

    /// The bytes [begin, end) of `text`.
    struct Run {
        std::size_t begin = 0;
        std::size_t end = 0;
        Look look;
    };

    struct Link {
        std::string id;
        std::string text;  // the visible words
    };

    /// `fontSize` is what `<size=N>` is measured against.
    static RichText Parse(std::string_view source, float fontSize);
    /// The source as one run, with no tag read.
    static RichText Plain(std::string_view source);

    std::string text;
    std::vector<Run> runs;
    std::vector<Link> links;
};

}  // namespace engine
