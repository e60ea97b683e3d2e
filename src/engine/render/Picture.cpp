/*
 * Builds pictures either by name, from the JSON indexes of the asset folders, or from a texture
 * the caller hands in. Loading by name goes through the asset cache, reads the merged index and
 * sets two textures, the full one and the one to draw, which differ only when a small screen gets
 * the smaller copy. The prefetching flag is read while a picture is being built, so it must be set
 * before the loads it is meant to affect.
 */
#include "engine/render/Picture.h"

#include <nlohmann/json.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"

#include <fstream>
#include <set>

namespace engine {
namespace {

/// Up to this many pixels on the screen's short side, the small copy of a big picture is sharp enough.
constexpr int kSmallScreenPixels = 1100;

Global<bool> prefetching;

/// The indexes of all asset folders as one; a folder mounted later is merged in when first needed.
const nlohmann::json& Index() {
    struct Merged {
        nlohmann::json entries = nlohmann::json::object();
        std::set<std::string> folders;  // by name, so that a folder mounted after another was unmounted still counts
    };
    static Global<Merged> merged;
    for (const std::string& folder : Assets::Get().folders()) {
        // The name is recorded before the file is read, so a folder whose index is absent or
        // broken is not tried again.
        if (!merged->folders.insert(folder).second) continue;
        const std::string path = folder + "/art/index.json";
        std::ifstream file(path);
        if (!file) continue;
        const auto entries = nlohmann::json::parse(file, nullptr, false);
        if (entries.is_object()) {
            // On a duplicate name the folder merged later replaces the whole entry.
            merged->entries.update(entries);
        } else {
            LogError("Cannot read " + path);
        }
    }
    return merged->entries;
}

Vec2 ToVec2(const nlohmann::json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

}  // namespace

std::shared_ptr<Picture> Picture::Load(const std::string& name) {
    return Assets::Get().Cached<Picture>(name, [&]() -> std::shared_ptr<Picture> {
        if (!Index().contains(name)) return nullptr;
        const nlohmann::json& entry = Index().at(name);
        auto picture = std::make_shared<Picture>();
        picture->assetName = name;
        picture->units = ToVec2(entry.at("size"));
        if (entry.contains("pivot")) picture->origin = ToVec2(entry.at("pivot"));
        if (const auto slice = entry.find("slice"); slice != entry.end()) {
            picture->borders = {slice->at(0), slice->at(1), slice->at(2), slice->at(3)};
        }
        picture->drawn = picture->full = Texture::FromFile(Assets::Get().Find("art/" + name + ".png"));
        picture->full->name = picture->name();
        const Screen& screen = Screen::Get();
        // A 1920 by 1080 screen has a short side of 1080, within the limit, so it draws the small
        // copy. Size and region stay valid because they are in units and fractions, not pixels.
        if (entry.value("small", false) && std::min(screen.width(), screen.height()) <= kSmallScreenPixels) {
            picture->drawn = Texture::FromFile(Assets::Get().Find("art/" + name + "@1.png"));
        }
        if (*prefetching) picture->drawn->Prefetch();
        return picture;
    });
}

std::vector<std::string> Picture::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Index().items()) names.push_back(entry.key());
    return names;
}

std::shared_ptr<Picture> Picture::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    // A null texture gets an empty region here, so that the other overload is reached and throws.
    const Rect whole{Vec2(0), texture ? Vec2(texture->width(), texture->height()) : Vec2(0)};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<Picture> Picture::Create(std::shared_ptr<Texture> texture, Rect region, Vec2 pivot,
                                         float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("a picture needs a texture");
    const Vec2 pixels(texture->width(), texture->height());
    auto picture = std::make_shared<Picture>();
    picture->assetName = texture->name;
    // A region 200 pixels wide at 2 pixels per unit is 100 units wide; in a texture 400 pixels
    // wide it spans 0.5 of the width.
    picture->units = region.size() / pixelsPerUnit;
    picture->origin = pivot;
    picture->area = {region.min / pixels, region.max / pixels};
    picture->drawn = picture->full = std::move(texture);
    return picture;
}

void Picture::SetPrefetching(bool value) {
    *prefetching = value;
}

}  // namespace engine
