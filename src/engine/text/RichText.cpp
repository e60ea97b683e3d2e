/*
 * Splits tagged text into visible characters, runs of equal look and links. The source is first
 * capped and made valid UTF-8. The parser then cuts it before each '<', lets ReadTag change the
 * current look where a piece starts with a tag, and appends the rest under that look. Opening tags
 * save the look on a stack per tag name, from which Close restores.
 */
#include "engine/text/RichText.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace engine {
namespace {

constexpr std::size_t kMaxSourceBytes = 20'000;
constexpr float kMinSizeFactor = 0.25f;
constexpr float kMaxSizeFactor = 4;

// The cap can cut a character in two; its leftover bytes are replaced like other bad ones. Each
// replacement takes three bytes, so the result can be longer than the cap.
std::string ValidUtf8(std::string_view source) {
    if (source.empty()) return {};
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length is given
    char* valid = g_utf8_make_valid(source.data(), static_cast<gssize>(std::min(source.size(), kMaxSourceBytes)));
    std::string result = valid;
    g_free(valid);
    return result;
}

// Takes the whole of digits or nothing: empty input, a sign, trailing letters as in 12px and a
// value beyond 32 bits give no number.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// The value of "#" and exactly `length` hexadecimal digits.
std::optional<std::uint32_t> ParseHex(std::string_view value, std::size_t length) {
    if (value.size() != length + 1 || value.front() != '#') return std::nullopt;
    return ParseNumber(value.substr(1), 16);
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize(fontSize) {}

    RichText Parse(std::string_view source) {
        while (!source.empty()) {
            // The search starts at 1 to pass over the piece's own '<', so each piece has at least
            // one byte and the loop ends. For example, 5<6 gives 5 and <6, which has no '>' and
            // stays visible.
            const std::size_t nextTag = std::min(source.find('<', 1), source.size());
            std::string_view piece = source.substr(0, nextTag);
            source.remove_prefix(nextTag);
            const std::size_t tagEnd = piece.find('>');
            if (piece.front() == '<' && tagEnd != piece.npos && ReadTag(piece.substr(1, tagEnd - 1))) {
                piece.remove_prefix(tagEnd + 1);
            }
            Append(piece);
        }
        return std::move(result);
    }

private:
    void Append(std::string_view characters) {
        if (characters.empty()) return;
        // Neighbouring pieces of equal look share a run, so the runs follow one another without
        // gaps and none is empty.
        if (result.runs.empty() || result.runs.back().look != look) {
            result.runs.push_back({result.text.size(), result.text.size(), look});
        }
        result.text += characters;
        result.runs.back().end = result.text.size();
        if (look.link >= 0) result.links[look.link].text += characters;
    }

    /// False when it is no tag of ours and stays visible.
    bool ReadTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (tag == "br" || tag == "br/") {
            Append("\n");
            return true;
        }
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        // Saved before Open alters the look, and stacked only if Open accepts the tag. An alpha
        // has no closing tag, so it saves nothing.
        const RichText::Look before = look;
        if (!Open(name, value)) return false;
        if (name != "alpha") open[name].push_back(before);
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") return SetColor(value);
        if (name == "size") return SetSize(value);
        if (name == "alpha") {
            const auto alpha = ParseHex(value, 2);
            if (alpha) look.alpha = static_cast<std::uint8_t>(*alpha);
            return alpha.has_value();
        }
        if (name == "link") {
            look.link = static_cast<int>(result.links.size());
            result.links.push_back({std::string(value), ""});
            return true;
        }
        bool* flag = Flag(look, name);
        if (!flag || !value.empty()) return false;
        *flag = true;
        return true;
    }

    // Restores just the field this tag set, and the alpha, so overlapping tags work: closing b
    // while a later i is open ends the bold and leaves the italics.
    bool Close(std::string_view name) {
        bool* flag = Flag(look, name);
        if (!flag && name != "color" && name != "size" && name != "link") return false;
        std::vector<RichText::Look>& stack = open[name];
        if (stack.empty()) return true;
        RichText::Look before = stack.back();
        stack.pop_back();
        if (flag) *flag = *Flag(before, name);
        if (name == "color") look.rgb = before.rgb;
        if (name == "size") look.sizeFactor = before.sizeFactor;
        if (name == "link") look.link = before.link;
        look.alpha = before.alpha;
        return true;
    }

    static bool* Flag(RichText::Look& of, std::string_view name) {
        if (name == "b") return &of.bold;
        if (name == "i") return &of.italic;
        if (name == "u") return &of.underline;
        return nullptr;
    }

    bool SetColor(std::string_view value) {
        if (const auto rgb = ParseHex(value, 6)) {
            look.rgb = rgb;
            return true;
        }
        const auto rgba = ParseHex(value, 8);
        if (!rgba) return false;
        // #11223380 gives the colour 0x112233 and the alpha 0x80; the cast below keeps the lowest
        // byte.
        look.rgb = *rgba >> 8;
        look.alpha = static_cast<std::uint8_t>(*rgba);
        return true;
    }

    bool SetSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        if (percent) value.remove_suffix(1);
        const auto size = ParseNumber(value, 10);
        if (!size) return false;
        // At a font size of 32, 48 gives 1.5 and 50% gives 0.5; the floor of 1 avoids a division
        // by zero. The factor replaces the outer one, so nested sizes do not multiply.
        const float factor = static_cast<float>(*size) / (percent ? 100 : std::max(fontSize, 1.f));
        look.sizeFactor = std::clamp(factor, kMinSizeFactor, kMaxSizeFactor);
        return true;
    }

    float fontSize;
    RichText result;
    RichText::Look look;
    std::map<std::string_view, std::vector<RichText::Look>> open;  // by tag name: the looks before each open tag
};

}  // namespace

RichText RichText::Parse(std::string_view source, float fontSize) {
    // The parser keeps views into the cleaned string, which lives until this statement ends; the
    // result holds copies.
    return Parser(fontSize).Parse(ValidUtf8(source));
}

RichText RichText::Plain(std::string_view source) {
    RichText plain;
    plain.text = ValidUtf8(source);
    // Even an empty source gets its run, which TextLayout relies on when it stretches the first
    // one.
    plain.runs.push_back({0, plain.text.size(), {}});
    return plain;
}

}  // namespace engine
