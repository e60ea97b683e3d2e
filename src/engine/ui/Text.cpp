/*
 * Sets text into layouts and draws it from a printed picture, keeping both until something they
 * were made from changes. Set compares the text, style and box with those of a kept layout, so
 * fields can be assigned without notice. Draw refreshes inRectangle through Layout before Reprint
 * rasterizes it. Measure has settings of its own, so that measuring does not displace the drawn
 * layout.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/locale/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// While its scale is changing, a label is stretched within these limits rather than printed anew.
constexpr float kMostShrunk = 0.5f;
constexpr float kMostEnlarged = 1.25f;
constexpr uint32_t kWhite = 0xFFFFFF;

// The tolerance is a thousandth of b, which must not be negative: 1.999 counts as 2.
bool Alike(float a, float b) {
    return std::abs(a - b) <= 0.001f * b;
}

uint32_t ToRgb(Color color) {
    const auto byte = [](float channel) { return static_cast<uint32_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace

ENGINE_COMPONENT(Text, "Text");

void Text::Describe(Fields<Text>& fields) {
    Graphic::Describe(fields.As<Graphic>());
    fields.Add("text", &Text::text);
    fields.Add("font", &Text::font);
    fields.Add("size", &Text::size);
    fields.Add("alignment", &Text::alignment);
    fields.Add("lineSpacing", &Text::lineSpacing);
    fields.Add("wrap", &Text::wrap);
    fields.Add("rich", &Text::rich);
    fields.Add("readingOrder", &Text::readingOrder);
    fields.Add("autoSize", &Text::autoSize);
    fields.Add("minSize", &Text::minSize);
    fields.Add("maxSize", &Text::maxSize);
    fields.Add("language", &Text::language);
    fields.Action("SetText", &Text::SetText);
}

const TextLayout& Text::Set(Setting& setting, Vec2 box) const {
    TextStyle style = *this;
    // Filled in before the comparison, so that a change of the current language makes a new
    // layout.
    if (style.language.empty()) style.language = Localization::Get().CurrentLanguageCode();
    if (!setting.layout || setting.text != text || setting.style != style || setting.box != box) {
        setting = {text, style, box, std::make_shared<TextLayout>(text, style, box)};
    }
    return *setting.layout;
}

const TextLayout& Text::Layout() const {
    return Set(inRectangle, object().size());
}

SizeWish Text::Measure(Axis axis) const {
    if (axis == Axis::Horizontal) return {.preferred = Set(unwrapped, Vec2(TextLayout::kUnbounded)).Size().x};
    // The height depends on the present width, so the width has to be settled first.
    return {.preferred = Set(atWidth, {object().size().x, TextLayout::kUnbounded}).Size().y};
}

std::string Text::ShownText() const {
    return rich ? RichText::Parse(text, size).text : text;
}

std::optional<RichText::Link> Text::LinkAt(Vec2 screenPosition) const {
    const Vec2 point = Canvas::ScreenToLocal(object(), screenPosition);
    const Rect rect = object().rect();
    // The layout counts down from the top left: y 90 in a rectangle from 0 to 100 becomes 10.
    return Layout().LinkAt({point.x - rect.min.x, rect.max.y - point.y});
}

void Text::Reprint(float pixelsPerUnit, uint32_t rgb) {
    TextBitmap bitmap = inRectangle.layout->Rasterize(pixelsPerUnit, rgb);
    // Recorded even when there is no ink, so that an empty result is not rasterized again at each
    // draw.
    print = {inRectangle.layout, pixelsPerUnit, rgb};
    if (bitmap.pixels.empty()) return;
    print.picture = Picture::Create(Texture::Create({bitmap.width, bitmap.height, std::move(bitmap.pixels)}));
    // Turns y upwards: a bitmap 20 high that starts 10 below the top lies from -30 to -10.
    print.place.min = {bitmap.corner.x, -bitmap.corner.y - bitmap.size.y};
    print.place.max = print.place.min + bitmap.size;
}

void Text::Draw(DrawList& list) {
    const Color shown = ShownColor();
    const Affine& toScreen = list.toScreen();
    if (text.empty() || shown.a <= 0 || !toScreen.invertible()) return;

    // Printed white and tinted where possible, so that a change of colour costs nothing.
    const bool tinted = !Layout().HasOwnColors();
    const uint32_t rgb = tinted ? kWhite : ToRgb(shown);
    const float pixelsPerUnit = std::max(glm::length(toScreen.x), glm::length(toScreen.y));
    // A print made at 2 pixels per unit serves between 1 and 2.5 while the scale changes. Once two
    // draws in a row have the same scale, it must match that scale. Before the first print the
    // stored scale is 0, which fails the test.
    const bool atRest = Alike(std::exchange(lastPixelsPerUnit, pixelsPerUnit), pixelsPerUnit);
    const bool sharpEnough = atRest ? Alike(print.pixelsPerUnit, pixelsPerUnit)
                                    : pixelsPerUnit > print.pixelsPerUnit * kMostShrunk &&
                                          pixelsPerUnit < print.pixelsPerUnit * kMostEnlarged;
    if (print.layout != inRectangle.layout || print.rgb != rgb || !sharpEnough) Reprint(pixelsPerUnit, rgb);
    if (!print.picture) return;

    // On whole pixels, filtering blurs nothing.
    const Rect rect = object().rect();
    const Vec2 corner = toScreen.Inverse() * glm::round(toScreen * (Vec2(rect.min.x, rect.max.y) + print.place.min));
    // Text with colours of its own has them in the picture already, so only the opacity is
    // applied.
    list.Quad(print.picture.get(), {corner, corner + print.place.size()}, tinted ? shown : Color().WithAlpha(shown.a));
}

}  // namespace engine
