// A block of pixels that never changes: made at run time, or decoded from a PNG or JPEG.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Premultiplied 0xAARRGGBB pixels, top row first, without padding.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    std::string EncodePng() const;
};

/// Pixel positions count from the bottom left.
class Texture {
public:
    static constexpr int kLongestSide = 8192;

    /// Throws when the bitmap is empty, too large or inconsistent.
    static std::shared_ptr<Texture> Create(Bitmap bitmap);
    static std::shared_ptr<Texture> Create(int width, int height, Color fill = {});
    /// Null, with a log line, for bytes that do not decode or a picture of absurd size.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// Decodes when first needed; a bad file is logged then, and draws nothing.
    static std::shared_ptr<Texture> FromFile(std::string path);
    /// The pixels of the named picture.
    static std::shared_ptr<Texture> Load(const std::string& pictureName);
    ~Texture();

    int width() const { return bitmap().width; }
    int height() const { return bitmap().height; }
    Color Pixel(int x, int y) const;
    /// A new texture of the block whose bottom left corner is (x, y); throws when it is not wholly inside.
    std::shared_ptr<Texture> Cut(int x, int y, int width, int height) const;
    std::string EncodePng() const { return bitmap().EncodePng(); }

    /// The pixels halved `level` times, or drained of colour; such copies are kept.
    const Bitmap& bitmap(int level = 0, bool grey = false) const;
    /// Whether every pixel of that copy is fully opaque; found once, on first asking.
    bool opaque(int level = 0, bool grey = false) const;
    /// For each row of that copy, top first, its first and last column that are not wholly transparent; a row without
    /// any has its first after its last. Found once, on first asking.
    const std::vector<std::pair<int, int>>& inkedColumns(int level = 0, bool grey = false) const;
    /// The side, in texels, of the blocks of `evenBlocks`.
    static constexpr int kEvenBlock = 8;
    /// For each block of `kEvenBlock` texels square of that copy, row by row from the top, the one value of all its
    /// texels when they are alike; the blocks at the right and bottom hold only what is left. Found once, on first
    /// asking.
    const std::vector<std::optional<uint32_t>>& evenBlocks(int level = 0, bool grey = false) const;
    /// Starts decoding on another thread.
    void Prefetch() const;

    std::string name;

private:
    Texture();
    struct Content;
    std::unique_ptr<Content> content;
};

}  // namespace engine
