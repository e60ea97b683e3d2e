/*
 * Writes image files to a temporary folder and checks that textures decoded ahead by Prefetch hold
 * the same pixels as one decoded on demand.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

class TextureTest : public testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = folder + "/" + name;
        // The stream is a temporary, so the file is flushed and closed before the path is
        // returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    // The process id keeps test runs that go on at the same time out of each other's folder, which
    // TearDown deletes.
    std::string folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("texture-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
};

TEST_F(TextureTest, PicturesDecodedAheadMatchThoseDecodedWhenDrawnAndABadOneDrawsNothing) {
    Bitmap picture{3, 2, {0xFF102030, 0x00000000, 0xFFFFFFFF, 0x80402010, 0xFF00FF00, 0xFF0000FF}};
    const std::string good = Write("good.png", picture.EncodePng()), bad = Write("bad.png", "\x89PNG not really");

    std::vector<std::shared_ptr<Texture>> ahead;
    for (int i = 0; i < 6; ++i) ahead.push_back(Texture::FromFile(good));
    const auto badAhead = Texture::FromFile(bad);
    // The texture is released as soon as the call returns, so decoding ahead must not depend on
    // its staying alive.
    Texture::FromFile(good)->Prefetch();  // gone before it is drawn
    for (const auto& texture : ahead) texture->Prefetch();
    badAhead->Prefetch();

    for (const auto& texture : ahead) EXPECT_EQ(texture->bitmap().pixels, picture.pixels);
    EXPECT_EQ(Texture::FromFile(good)->bitmap().pixels, picture.pixels);
    // The braces make a vector of one element, 0: a file that cannot be decoded yields a single
    // empty pixel.
    EXPECT_EQ(badAhead->bitmap().pixels, std::vector<uint32_t>{0});
}

}  // namespace
}  // namespace engine
