// Shapes, wraps, measures and draws text, apart from any scene.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Alignment.h"
#include "engine/text/RichText.h"

namespace engine {

/// How a text is set. Sizes are in the units of the box it is set in.
struct TextStyle {
    /// A family with an optional weight, such as "Quicksand Medium". Noto supplies the scripts it lacks.
    std::string font = "Quicksand Bold";
    float size = 48;
    Alignment alignment = Alignment::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;
    /// Reads tags (see RichText) and takes the characters in reading order.
    bool rich = false;
    /// Plain text shows Arabic and Hebrew as stored, leftmost character first, unless this is set.
    bool readingOrder = false;
    /// Takes the largest size from `minSize` to `maxSize` that fits the box, in place of `size`.
    bool autoSize = false;
    float minSize = 18;
    float maxSize = 72;
    /// A language tag, which picks among the regional forms of Chinese characters.
    std::string language;

    bool operator==(const TextStyle&) const = default;
};

/// The pixels of a text: premultiplied 0xAARRGGBB, top row first.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    Vec2 corner{0, 0};  // its top left in the box
    Vec2 size{0, 0};    // in the box's units
};

/// A text shaped and broken into lines for one box. Points are measured from the box's top left, y down. Line breaks
/// do not depend on the screen's resolution. The fonts are loaded when the first layout is made.
class TextLayout {
public:
    /// A box side that limits nothing.
    static constexpr float kUnbounded = 100'000;

    TextLayout(std::string_view source, const TextStyle& style, Vec2 box);
    ~TextLayout();

    /// The room that the lines take.
    Vec2 Size() const;
    float FontSize() const { return fontSize; }
    int LineCount() const;
    bool Overflows() const;
    /// How many characters no installed font can draw.
    int MissingGlyphs() const;
    /// The characters without their tags.
    const std::string& VisibleText() const { return content.text; }
    std::optional<RichText::Link> LinkAt(Vec2 point) const;

    /// Whether tags colour some of the text, so that it cannot be drawn white and tinted.
    bool HasOwnColors() const;
    /// Draws the text in the colour 0xRRGGBB. A huge text is drawn coarser than asked.
    TextBitmap Rasterize(float pixelsPerUnit, std::uint32_t rgb) const;

private:
    struct Shaper;

    void Shape(float size, bool breakWords);
    void ShrinkToFit(float smallest, float largest);
    /// Where the shaper's origin lies in the box.
    Vec2 Origin() const;

    RichText content;
    TextStyle style;
    Vec2 box;
    float fontSize = 0;
    std::unique_ptr<Shaper> shaper;
};

}  // namespace engine
