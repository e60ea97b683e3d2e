// Shows a picture, or plain colour, in a rectangle of the interface.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

struct ImageMesh;

/// An object that was given no size takes the picture's when the image is created. A picture with slices is stretched
/// by them, unless the image is filled, rounded or keeps its aspect.
class Image : public Graphic, public LayoutSource {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    static void Describe(Fields<Image>& fields);

    void Draw(DrawList& list) override;
    SizeWish Measure(Axis axis) const override;
    /// Gives the object the picture's own size.
    void SetNativeSize();

    std::shared_ptr<Picture> picture;
    bool keepAspect = false;
    float borderScale = 1;
    /// Clockwise from the top left; one value stands for all four.
    std::vector<float> radii;
    /// From the left, from the bottom, or around the centre from the top.
    Fill fill = Fill::None;
    float fillAmount = 1;  // shown as if clamped to 0..1
    bool fillClockwise = true;

protected:
    void Check() const override;
    /// An override must call this one.
    void OnCreate() override;

private:
    Rect DrawnRect() const;
    void CutToFill(ImageMesh& mesh, const Rect& rect) const;
};

}  // namespace engine
