/*
 * Shapes styled text with Pango, fits it to a box and draws it with cairo. The constructor gives
 * the Pango layout its text, alignment and wrap width, then calls Shape once or, through
 * ShrinkToFit, for each size tried. Measuring, hit testing and Rasterize read that same layout, so
 * they see the last size shaped. Pango counts in whole fractions of a unit, which ToUnits and
 * ToPango convert, and Origin places the layout in the box for both clicks and drawing.
 */
#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Every script gets the same line height; the fallback fonts' own range up to twice their size.
constexpr float kLineHeight = 1.25f;
constexpr float kFitTolerance = 0.5f;  // units
constexpr float kMaxFontSize = 1000;
constexpr float kMaxBitmapSide = 4096;
constexpr int kBitmapMargin = 2;  // clear pixels around the ink, for smooth edges when it is filtered
constexpr std::string_view kLeftToRightOverride = "\u202D";

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;
using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;

float ToUnits(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

int ToPango(float units) {
    return static_cast<int>(std::lround(units * PANGO_SCALE));
}

/// Without hinting, a layout is the same at every scale and can be drawn at any.
PangoLayout* NewLayout(const std::string& language) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    // The language steers the choice of font for characters that several languages share, such as
    // Chinese ones. A fixed default keeps the process's locale from deciding it.
    pango_context_set_language(context, pango_language_from_string(language.empty() ? "en" : language.c_str()));
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    return layout;
}

FontDescription DescribeFont(const std::string& font, const RichText::Look& look, float size) {
    FontDescription description(pango_font_description_from_string(font.c_str()));
    if (look.bold) pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
    if (look.italic) pango_font_description_set_style(description.get(), PANGO_STYLE_ITALIC);
    const char* named = pango_font_description_get_family(description.get());
    // Copied, since setting the family below may free the string that named points to.
    std::string family = named ? named : "Quicksand";
    // Quicksand's medium weight is installed as a family of its own.
    if (family == "Quicksand" && pango_font_description_get_weight(description.get()) == PANGO_WEIGHT_MEDIUM) {
        family = "Quicksand Medium";
    }
    pango_font_description_set_family(description.get(), (family + ",Noto Sans").c_str());
    // An absolute size is not scaled by the screen's dots per inch as points are, and it replaces
    // a size named in the font string.
    pango_font_description_set_absolute_size(description.get(), ToPango(size));
    return description;
}

void AddRun(PangoAttrList* attributes, const RichText::Run& run, const TextStyle& style, float baseSize) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(run.begin);
        attribute->end_index = static_cast<guint>(run.end);
        pango_attr_list_insert(attributes, attribute);
    };
    // Stretches 8 bits to Pango's 16: 0xFF becomes 0xFFFF and 0x80 becomes 0x8080.
    const auto wide = [](std::uint32_t byte) { return static_cast<guint16>((byte & 0xFF) * 0x101); };
    const RichText::Look& look = run.look;
    const float size = baseSize * look.sizeFactor;
    add(pango_attr_font_desc_new(DescribeFont(style.font, look, size).get()));
    add(pango_attr_line_height_new_absolute(ToPango(size * kLineHeight * style.lineSpacing)));
    if (look.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (look.rgb) add(pango_attr_foreground_new(wide(*look.rgb >> 16), wide(*look.rgb >> 8), wide(*look.rgb)));
    // To Pango an alpha of 0 means "not set".
    if (look.alpha != 255) add(pango_attr_foreground_alpha_new(std::max<guint16>(wide(look.alpha), 1)));
}

bool HasRightToLeft(const std::string& text) {
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW) return true;
    }
    return false;
}

/// An override ends with its paragraph, so each line gets one.
std::string ForceLeftToRight(const std::string& text) {
    std::string forced(kLeftToRightOverride);
    for (const char byte : text) {
        forced += byte;
        if (byte == '\n') forced += kLeftToRightOverride;
    }
    return forced;
}

}  // namespace

struct TextLayout::Shaper {
    explicit Shaper(const std::string& language) : layout(NewLayout(language)) {}
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;
    ~Shaper() { g_object_unref(layout); }

    PangoRectangle Lines() const {
        PangoRectangle lines;
        pango_layout_get_extents(layout, nullptr, &lines);
        return lines;
    }

    PangoLayout* layout;
};

TextLayout::TextLayout(std::string_view source, const TextStyle& textStyle, Vec2 boxSize)
    : content(textStyle.rich ? RichText::Parse(source, textStyle.size) : RichText::Plain(source)),
      style(textStyle),
      box(std::clamp(boxSize.x, 0.f, kUnbounded), std::clamp(boxSize.y, 0.f, kUnbounded)),
      shaper(std::make_unique<Shaper>(style.language)) {
    // Plain text with Arabic or Hebrew letters counts as already stored in the order it is shown,
    // unless readingOrder is set, so Pango must be kept from reversing it.
    const bool visualOrder = !style.rich && !style.readingOrder && HasRightToLeft(content.text);
    if (visualOrder) {
        // Wrapping would put the end of the sentence on the first line.
        style.wrap = false;
        const std::string forced = ForceLeftToRight(content.text);
        // Each override adds three bytes, so the single run must grow, or the last bytes would lie
        // outside it and miss its line height.
        content.runs.front().end = forced.size();
        pango_layout_set_auto_dir(shaper->layout, FALSE);
        pango_layout_set_text(shaper->layout, forced.c_str(), -1);
    } else {
        pango_layout_set_text(shaper->layout, content.text.c_str(), -1);
    }

    constexpr PangoAlignment columns[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    // Relies on the order of the enumerators: MiddleRight is 5, and 5 % 3 = 2 picks right. Origin
    // sees to the vertical part.
    pango_layout_set_alignment(shaper->layout, columns[static_cast<int>(style.alignment) % 3]);
    // Half the tolerance keeps rounding from wrapping a line that just fits, and a line that fills
    // this width still passes Overflows, which allows the whole tolerance. Without a width Pango
    // wraps nothing.
    if (style.wrap && box.x < kUnbounded) pango_layout_set_width(shaper->layout, ToPango(box.x + kFitTolerance / 2));

    if (style.autoSize) {
        ShrinkToFit(std::min(style.minSize, style.maxSize), style.maxSize);
    } else if (visualOrder) {
        ShrinkToFit(std::min(style.minSize, style.size), style.size);
    } else {
        Shape(style.size, true);
    }
}

TextLayout::~TextLayout() = default;

void TextLayout::Shape(float size, bool breakWords) {
    fontSize = std::clamp(size, 1.f, kMaxFontSize);
    PangoAttrList* attributes = pango_attr_list_new();
    // Pango would otherwise draw a hyphen where it breaks inside a word.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    for (const RichText::Run& run : content.runs) AddRun(attributes, run, style, fontSize);
    // Sets the height of a text without runs, such as an empty rich one.
    pango_layout_set_font_description(shaper->layout, DescribeFont(style.font, {}, fontSize).get());
    pango_layout_set_attributes(shaper->layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_wrap(shaper->layout, breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
}

// Bisects between a size taken to fit and one known to overflow. From 10 to 40, if 19 is the
// largest that fits, it tries 25, 17, 21, 19 and 20 and settles on 19. The smallest size is not
// tested: it is used even if the text overflows.
void TextLayout::ShrinkToFit(float smallest, float largest) {
    // Without breaks inside words, a word wider than the box counts as an overflow instead of
    // being split at a large size.
    Shape(largest, false);
    if (!Overflows()) return;
    // Whole sizes only: each size tried loads a font.
    float fits = smallest;
    float tooLarge = largest;
    while (tooLarge - fits >= 2) {
        const float middle = std::floor((fits + tooLarge) / 2);
        Shape(middle, false);
        (Overflows() ? tooLarge : fits) = middle;
    }
    // The last size tried may have been too large, so shape again, now letting long words break.
    Shape(fits, true);
}

Vec2 TextLayout::Size() const {
    const PangoRectangle lines = shaper->Lines();
    return {ToUnits(lines.width), ToUnits(lines.height)};
}

int TextLayout::LineCount() const {
    return pango_layout_get_line_count(shaper->layout);
}

bool TextLayout::Overflows() const {
    const Vec2 size = Size();
    return size.x > box.x + kFitTolerance || size.y > box.y + kFitTolerance;
}

int TextLayout::MissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(shaper->layout);
}

Vec2 TextLayout::Origin() const {
    const PangoRectangle lines = shaper->Lines();
    // In a box of 200 by 100, centred lines of 80 by 40 start at (60, 30). Text larger than the
    // box leaves negative room, so centred text sticks out equally on both sides.
    Vec2 origin = (box - Size()) * SpareShare(style.alignment) - Vec2(ToUnits(lines.x), ToUnits(lines.y));
    // Given a width, the shaper has aligned each line in it already.
    if (pango_layout_get_width(shaper->layout) >= 0) origin.x = 0;
    return origin;
}

std::optional<RichText::Link> TextLayout::LinkAt(Vec2 point) const {
    const Vec2 inLayout = point - Origin();
    int index = 0;
    // Fails for a point outside the text, though it still sets the nearest index, so a click in
    // the spare room hits no link.
    if (!pango_layout_xy_to_index(shaper->layout, ToPango(inLayout.x), ToPango(inLayout.y), &index, nullptr)) {
        return std::nullopt;
    }
    const auto byte = static_cast<std::size_t>(index);
    for (const RichText::Run& run : content.runs) {
        if (run.look.link >= 0 && run.begin <= byte && byte < run.end) return content.links[run.look.link];
    }
    return std::nullopt;
}

bool TextLayout::HasOwnColors() const {
    return std::ranges::any_of(content.runs, [](const RichText::Run& run) { return run.look.rgb.has_value(); });
}

TextBitmap TextLayout::Rasterize(float pixelsPerUnit, std::uint32_t rgb) const {
    PangoRectangle ink;
    pango_layout_get_extents(shaper->layout, &ink, nullptr);
    // Text of nothing but spaces has no ink. The negated comparison also refuses a NaN.
    if (ink.width <= 0 || ink.height <= 0 || !(pixelsPerUnit > 0)) return {};
    const Vec2 origin = Origin();
    const Vec2 inkSize(ToUnits(ink.width), ToUnits(ink.height));
    // Two pixels beyond the margins allow for rounding up. The room is 4096 - 4 - 2 = 4090, so ink
    // 1000 units wide at 8 pixels a unit is scaled by 4.09 instead.
    const float room = kMaxBitmapSide - 2 * kBitmapMargin - 2;
    const float scale = std::min(pixelsPerUnit, room / std::max(inkSize.x, inkSize.y));

    TextBitmap bitmap;
    bitmap.width = static_cast<int>(std::ceil(inkSize.x * scale)) + 2 * kBitmapMargin;
    bitmap.height = static_cast<int>(std::ceil(inkSize.y * scale)) + 2 * kBitmapMargin;
    // Computed from the rounded-up pixels and not from the ink, so that a pixel stays 1 / scale
    // units wide: 105 pixels at scale 2 span 52.5.
    bitmap.size = Vec2(bitmap.width, bitmap.height) / scale;
    bitmap.corner = origin + Vec2(ToUnits(ink.x), ToUnits(ink.y)) - Vec2(kBitmapMargin) / scale;

    // Cairo draws straight into this buffer, so it is sized first and must not be resized while
    // the surface lives.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgb(cairo.get(), channel(16), channel(8), channel(0));
    cairo_scale(cairo.get(), scale, scale);
    // Puts the ink two pixels inside the bitmap's edge; the position is in units, as the scale is
    // already set.
    cairo_move_to(cairo.get(), origin.x - bitmap.corner.x, origin.y - bitmap.corner.y);
    pango_cairo_show_layout(cairo.get(), shaper->layout);
    cairo_surface_flush(surface.get());
    return bitmap;
}

}  // namespace engine

#if __has_feature(address_sanitizer)
/// Fontconfig keeps its caches until the process ends, linked by offsets that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    // Matches leaks with this library in their call stack; others are still reported.
    return "leak:libfontconfig\n";
}
#endif
