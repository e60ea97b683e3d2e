/*
 * Turns the scene into a list of triangle batches in drawing order. Collect walks the object tree,
 * gives each running drawable a rank, sorts by it, then calls Draw on each with the list itself as
 * the target. Before each call it sets the scope, transform and material that Triangles reads, so
 * drawing calls depend on that state. Quad and Sliced only build vertices, and all geometry passes
 * through Triangles, which converts it to pixels and drops what cannot show.
 */
#include "engine/render/DrawList.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A smaller copy is taken once a screen pixel spans this many texels, before bilinear sampling starts to skip some.
constexpr float kMostTexelsPerPixel = 1.8f;

/// A place in the drawing order in which every key is followed by the tree position of the object that set it,
/// so that the members of two equal sorting groups never interleave.
using Rank = std::vector<std::pair<SortKey, int>>;

struct Entry {
    Rank rank;
    // Two drawables on one object with equal keys have equal ranks. The sequence keeps them in
    // component order, which std::ranges::sort alone does not promise.
    size_t sequence;
    Drawable* drawable;
    DrawScope scope;
    Affine toWorld;
};

struct Gatherer {
    std::vector<Entry> entries;
    int visited = 0;

    void Gather(const Object& object, DrawScope scope, const Affine& parentToWorld, std::vector<int> groupPositions) {
        // An inactive object hides its whole subtree and takes no position.
        if (!object.active()) return;
        const int position = ++visited;
        const Affine toWorld = parentToWorld * object.ToParent();
        // Entered before the components are read, so an object's own modifiers also affect its own
        // drawables.
        scope.Enter(object);
        // Groups opened by this object get its position, while inherited ones keep theirs: with
        // one group from object 3, a group opened at object 5 gives {3, 5}. The vector is passed
        // by value, so siblings do not see it.
        groupPositions.resize(scope.groups.size(), position);
        for (const auto& component : object.components()) {
            auto* drawable = As<Drawable>(component.get());
            if (!drawable || !drawable->running() || scope.alpha <= 0) continue;
            const SortPath path = drawable->PlaceIn(scope);
            Rank rank;
            for (size_t depth = 0; depth < path.size(); ++depth) {
                // The last key is the drawable's own and is tied to this object. Earlier keys
                // carry the position of the object that opened the group, so everything in that
                // group shares them.
                const bool isGroup = depth + 1 < path.size() && depth < groupPositions.size();
                rank.emplace_back(path[depth], isGroup ? groupPositions[depth] : position);
            }
            entries.push_back({std::move(rank), entries.size(), drawable, scope, toWorld});
        }
        for (const auto& child : object.children()) Gather(*child, scope, toWorld, groupPositions);
    }
};

// Twice the triangle's area, whichever way it winds. SuitableLevel divides one sum by another, so
// the factor cancels.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

}  // namespace

const Bitmap* DrawList::Batch::SuitableBitmap() const {
    return texture ? &texture->bitmap(SuitableLevel(), grey) : nullptr;
}

int DrawList::Batch::SuitableLevel() const {
    if (!texture) return 0;
    float pixels = 0, fraction = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        pixels += Area(a.position, b.position, c.position);
        fraction += Area(a.uv, b.uv, c.uv);
    }
    // The root turns a ratio of areas into one of lengths. A 512 by 512 texture filling 128 by 128
    // pixels gives 4, which is halved to 2 and then 1, so level 2. The floor of 1 avoids dividing
    // by zero for collapsed triangles.
    float texelsPerPixel = std::sqrt(fraction * texture->width() * texture->height() / std::max(pixels, 1.f));
    int level = 0;
    for (; texelsPerPixel > kMostTexelsPerPixel; texelsPerPixel /= 2) ++level;
    return level;
}

DrawList DrawList::Collect() {
    Gatherer gatherer;
    const DrawScope outermost{Camera::MainToScreen()};
    for (const auto& root : World::Get().roots()) gatherer.Gather(*root, outermost, {}, {});
    std::ranges::sort(gatherer.entries, {}, [](const Entry& entry) { return std::tie(entry.rank, entry.sequence); });

    DrawList list;
    list.width = Screen::Get().width();
    list.height = Screen::Get().height();
    if (const Camera* camera = Camera::Main()) list.background = camera->background;
    for (Entry& entry : gatherer.entries) {
        // Must come before the transform below, which uses this scope's worldToScreen: it can
        // differ between entries because modifiers may replace it.
        list.scope = std::move(entry.scope);
        list.localToScreen = list.scope.worldToScreen * entry.toWorld;
        list.material = entry.drawable->material;
        Guarded(entry.drawable, [&] { entry.drawable->Draw(list); });
    }
    return list;
}

void DrawList::Triangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // Checked before anything is added, because SuitableLevel later looks vertices up by these
    // indices without a check.
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= std::ssize(vertices); })) {
        throw std::out_of_range("a triangle names a vertex that does not exist");
    }
    const Vec2 screen(width, height);
    const Rect clip = scope.clip.value_or(Rect{Vec2(0), screen});
    // Flips y to run downwards, so the clip's top edge becomes its minimum: at height 100, a clip
    // from y 20 to 60 becomes 40 to 80. A clip wholly off screen collapses to no size and is
    // dropped below.
    const auto onScreen = [&](float x, float y) {
        return glm::round(glm::clamp(Vec2(x, height - y), Vec2(0), screen));
    };
    Batch batch{picture ? picture->drawnTexture() : nullptr,
                material == Material::Grey,
                {onScreen(clip.min.x, clip.max.y), onScreen(clip.max.x, clip.min.y)}};

    const Rect region = picture ? picture->region() : Rect{};
    Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
    bool visible = false;
    for (Vertex vertex : vertices) {
        const Vec2 pixel = localToScreen * vertex.position, uv = region.min + vertex.uv * region.size();
        // A single infinite or NaN coordinate makes the sum non-finite and drops the whole call.
        if (!std::isfinite(pixel.x + pixel.y + uv.x + uv.y)) return;
        vertex.position = {pixel.x, height - pixel.y};
        vertex.uv = {uv.x, 1 - uv.y};
        Color& color = vertex.color;
        color.a *= scope.alpha;
        // fmax and fmin return the other argument when one is NaN, so a NaN channel becomes 0.
        for (float* channel : {&color.r, &color.g, &color.b, &color.a}) *channel = std::fmin(std::fmax(*channel, 0), 1);
        if (batch.grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        visible |= color.a > 0;
        covered = {glm::min(covered.min, vertex.position), glm::max(covered.max, vertex.position)};
        batch.vertices.push_back(vertex);
    }
    // With no vertices, visible is still false, so the call ends here too.
    if (!visible || batch.clip.size().x <= 0 || batch.clip.size().y <= 0 || !covered.Overlaps(batch.clip)) return;
    // Indices left over after the last full triangle are ignored: 7 become 6.
    batch.indices.assign(indices.begin(), indices.end() - indices.size() % 3);
    if (!batch.indices.empty()) batches.push_back(std::move(batch));
}

void DrawList::Quad(const Picture* picture, Rect rect, Color color, const Affine& placement, Rect uv) {
    // Each corner is mapped on its own, so a placement that turns the rectangle works. Corners run
    // round from the minimum, and the two triangles share the diagonal from 0 to 2.
    const Vertex corners[] = {{placement * rect.min, uv.min, color},
                              {placement * Vec2(rect.max.x, rect.min.y), {uv.max.x, uv.min.y}, color},
                              {placement * rect.max, uv.max, color},
                              {placement * Vec2(rect.min.x, rect.max.y), {uv.min.x, uv.max.y}, color}};
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    Triangles(picture, corners, kIndices);
}

void DrawList::Sliced(const Picture& picture, Rect rect, Color color, float borderScale, const Affine& placement) {
    const Picture::Slices& slices = picture.slices();
    if (!slices.any()) return Quad(&picture, rect, color, placement);
    const Vec2 low(slices.left, slices.bottom), high(slices.right, slices.top);
    // Borders that do not fit shrink together, so that corners keep their shape.
    for (int axis : {0, 1}) {
        // Borders of 20 and 20 in a width of 30 lower the scale to 0.75, making each 15. The scale
        // is shared by both axes, and an axis without borders is skipped to avoid dividing by
        // zero.
        const float both = low[axis] + high[axis];
        if (both > 0) borderScale = std::min(borderScale, rect.size()[axis] / both);
    }
    const Vec2 lines[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    const Vec2 uvs[] = {Vec2(0), low / picture.size(), 1.f - high / picture.size(), Vec2(1)};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices.push_back({placement * Vec2(lines[column].x, lines[row].y), {uvs[column].x, uvs[row].y}, color});
            const int at = row * 4 + column;
            // Vertices are numbered row by row, four to a row, so at + 4 lies one row up and at +
            // 5 diagonally across. The last row and column start no cell, which leaves nine.
            if (row < 3 && column < 3) indices.insert(indices.end(), {at, at + 1, at + 5, at, at + 5, at + 4});
        }
    }
    Triangles(&picture, vertices, indices);
}

// Batches match only if their vertices are exactly equal and they share the same texture object;
// pixel contents are not compared.
bool DrawList::LooksLike(const DrawList& other) const {
    return width == other.width && height == other.height && background == other.background && batches == other.batches;
}

}  // namespace engine
