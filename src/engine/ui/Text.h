// A label: plain or rich text set in its object's rectangle and drawn at the screen's own resolution.
#pragma once

#include "engine/render/Inspection.h"
#include "engine/render/Picture.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

/// The text and every field of the style may be changed at any time.
class Text : public Graphic, public TextStyle, public LayoutSource, public Readable {
public:
    static void Describe(Fields<Text>& fields);

    void SetText(std::string value) { text = std::move(value); }
    /// The text as set in the present rectangle; it tells of overflow and missing glyphs.
    const TextLayout& Layout() const;
    std::optional<RichText::Link> LinkAt(Vec2 screenPosition) const;

    void Draw(DrawList& list) override;
    SizeWish Measure(Axis axis) const override;
    std::string ShownText() const override;

    std::string text;

private:
    /// A layout with what it was made from.
    struct Setting {
        std::string text;
        TextStyle style;
        Vec2 box{0};
        std::shared_ptr<const TextLayout> layout;
    };
    /// A picture with what it was made from.
    struct Print {
        std::shared_ptr<const TextLayout> layout;
        float pixelsPerUnit = 0;
        uint32_t rgb = 0;
        std::shared_ptr<Picture> picture;  // null for a text without ink
        Rect place;                        // from the top left of the object's rectangle
    };

    const TextLayout& Set(Setting& setting, Vec2 box) const;
    void Reprint(float pixelsPerUnit, uint32_t rgb);

    mutable Setting inRectangle, unwrapped, atWidth;
    Print print;
    float lastPixelsPerUnit = 0;
};

}  // namespace engine
