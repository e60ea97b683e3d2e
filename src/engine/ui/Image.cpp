/*
 * Draws a picture or a plain colour by one of two routes. With neither fill nor radii the image
 * goes to the draw list as a quad or as slices; otherwise an ImageMesh is built, rounded if asked,
 * cut to the fill amount and sent as triangles.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/ui/ImageMesh.h"

namespace engine {

ENGINE_COMPONENT(Image, "Image");

void Image::Describe(Fields<Image>& fields) {
    Graphic::Describe(fields.As<Graphic>());
    fields.Add("picture", &Image::picture);
    fields.Add("keepAspect", &Image::keepAspect);
    fields.Add("borderScale", &Image::borderScale);
    fields.Add("radii", &Image::radii);
    fields.Add("fill", &Image::fill);
    fields.Add("fillAmount", &Image::fillAmount);
    fields.Add("fillClockwise", &Image::fillClockwise);
}

void Image::Check() const {
    // Draw repeats the values around the corners, which gives a clear meaning only to one or four.
    if (radii.size() > 1 && radii.size() != 4) throw std::runtime_error("radii takes one value or four");
}

void Image::OnCreate() {
    const Object::Anchoring& anchoring = object().anchoring;
    // With anchors apart the size comes from the parent as well, so a zero extraSize says nothing
    // there.
    if (anchoring.min == anchoring.max && anchoring.extraSize == Vec2(0)) SetNativeSize();
}

void Image::SetNativeSize() {
    if (picture) object().SetSize(picture->size());
}

SizeWish Image::Measure(Axis axis) const {
    if (!picture) return {};
    const Picture::Slices& slices = picture->slices();
    const Vec2 borders = Vec2(slices.left + slices.right, slices.top + slices.bottom) * borderScale;
    // A sliced picture can shrink to its borders: 10 left and 10 right at a borderScale of 0.5
    // prefer a width of 10.
    const Vec2 natural = slices.any() ? borders : picture->size();
    return {.preferred = axis == Axis::Horizontal ? natural.x : natural.y};
}

Rect Image::DrawnRect() const {
    if (!keepAspect || !picture) return object().rect();
    // The tighter axis decides. A 50x50 picture in a 200x100 object has room (4, 2) and is drawn
    // 100x100, with the pivot still at the local origin.
    const Vec2 room = object().size() / picture->size();
    const Vec2 size = picture->size() * std::min(room.x, room.y);
    const Vec2 pivot = object().anchoring.pivot;
    return {-size * pivot, size * (1.f - pivot)};
}

void Image::CutToFill(ImageMesh& mesh, const Rect& rect) const {
    // Draw has already turned away a filled image with an amount of 0 or less.
    if (fillAmount >= 1) return;
    // From x 0 to 200, an amount of 0.25 puts the edge at 50, and the normal to the left keeps 0
    // to 50.
    const Vec2 edge = rect.min + rect.size() * fillAmount;
    if (fill == Fill::Horizontal) mesh.Cut(edge, {-1, 0});
    if (fill == Fill::Vertical) mesh.Cut(edge, {0, -1});
    if (fill == Fill::Radial) mesh.CutSector(rect.center(), {0, 1}, fillAmount, fillClockwise);
}

void Image::Draw(DrawList& list) {
    const Color shown = ShownColor();
    const Rect rect = DrawnRect();
    // The length on screen of one UI unit; its inverse below makes the soft edge one pixel wide at
    // any scale.
    const float pixelsPerUnit = glm::length(list.toScreen().x);
    if (shown.a <= 0 || rect.size().x <= 0 || rect.size().y <= 0 || pixelsPerUnit <= 0) return;
    if (fill != Fill::None && fillAmount <= 0) return;

    if (fill == Fill::None && radii.empty()) {
        if (picture && picture->slices().any() && !keepAspect) {
            list.Sliced(*picture, rect, shown, borderScale);
        } else {
            list.Quad(picture.get(), rect, shown);
        }
        return;
    }

    ImageMesh mesh = ImageMesh::Plain(rect);
    if (!radii.empty()) {
        CornerRadii corners;
        for (size_t i = 0; i < corners.size(); ++i) corners[i] = radii[i % radii.size()];
        mesh = ImageMesh::Rounded(rect, corners, 1 / pixelsPerUnit);
    }
    CutToFill(mesh, rect);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const ImageMesh::Point& point : mesh.points) {
        // Points are not shared between triangles, so the indices simply count up.
        indices.push_back(static_cast<int>(vertices.size()));
        vertices.push_back({point.position, point.share, shown.WithAlpha(shown.a * point.alpha)});
    }
    list.Triangles(picture.get(), vertices, indices);
}

}  // namespace engine
