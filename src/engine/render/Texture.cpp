/*
 * Decodes PNG and JPEG bytes into premultiplied ARGB pixels and derives smaller and grey copies
 * from them on demand. A texture made from a file holds only its path until pixels are first asked
 * for; a prefetch before that queues the decoding for background threads, and whoever needs the
 * pixels first either decodes them itself or waits for the thread that has begun. Each derived
 * result is kept in the texture's content under its level and greyness, so later calls return the
 * stored one. Rows are stored top first, while the pixel and cutting methods count from the
 * bottom.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <span>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool SaneSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= Texture::kLongestSide && height <= Texture::kLongestSide;
}

// Division by 255 comes before the shift, so each channel is rounded within its own byte: 200 at
// alpha 128 gives (25600 + 127) / 255 = 100.
uint32_t Premultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Rounding makes the way back inexact: 100 at alpha 128 gives (25500 + 64) / 128 = 199, where 200
// went in. The cap at 255 keeps a channel larger than its alpha from spilling into its neighbour.
// Alpha 0 returns early, as it cannot divide.
uint32_t Straight(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 255 || alpha == 0) return pixel;
    const auto channel = [&](int shift) {
        return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Reads the size from the header, so that an absurd one is refused before any memory is taken.
void CheckHeader(std::string_view bytes) {
    // Reads a big-endian number and throws when it would run past the end, which also ends the
    // walk over JPEG segments in truncated data.
    const auto number = [&](size_t at, size_t length) {
        if (at + length > bytes.size()) throw std::runtime_error("it is cut short");
        int64_t value = 0;
        for (unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
        return value;
    };
    const auto check = [](int64_t width, int64_t height) {
        if (!SaneSize(width, height)) throw std::runtime_error(fmt::format("its size is {}x{}", width, height));
    };
    // In a PNG the first chunk is the header, with the width at byte 16 and the height at byte 20.
    if (bytes.starts_with("\x89PNG")) return check(number(16, 4), number(20, 4));
    if (!bytes.starts_with("\xFF\xD8")) throw std::runtime_error("it is neither PNG nor JPEG");
    // Walks the JPEG segments from just after the start marker. A segment's length counts its own
    // two bytes but not the marker's, so a segment at 2 with length 16 leads to 20. A repeated
    // 0xFF is padding and moves on by one byte.
    for (size_t at = 2; number(at, 1) == 0xFF;) {
        const int64_t marker = number(at + 1, 1);
        // Markers C4, C8 and CC lie in the same range but do not begin a frame, so they carry no
        // size.
        const bool startsFrame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // A frame header stores the height before the width.
        if (startsFrame) return check(number(at + 7, 2), number(at + 5, 2));
        at += marker == 0xFF ? 1 : 2 + number(at + 2, 2);
    }
    throw std::runtime_error("its header is damaged");
}

// Decoding threads and the caller's thread may arrive here together, so the start runs once under
// a flag that makes the others wait.
void StartCodecs() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

Bitmap DecodeBitmap(std::string_view bytes) {
    CheckHeader(bytes);
    StartCodecs();
    Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // Only pixels with their own alpha convert alike either way; the rest go through a whole surface's conversion,
    // which also turns a colour key into transparency and makes opaque what has no alpha.
    if (decoded && (decoded->format->palette || !decoded->format->Amask || SDL_HasColorKey(decoded.get()))) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!decoded) throw std::runtime_error(SDL_GetError());
    // Converted straight into the bitmap, so that a big picture is not held three times over while it is decoded.
    Bitmap bitmap{decoded->w, decoded->h, std::vector<uint32_t>(decoded->w * decoded->h)};
    if (SDL_ConvertPixels(bitmap.width, bitmap.height, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * sizeof(uint32_t)) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // From here on pixels are premultiplied; averaging them while halving then gives transparent
    // texels no colour of their own to bleed in.
    for (uint32_t& pixel : bitmap.pixels) pixel = Premultiplied(pixel);
    return bitmap;
}

// A file that cannot be opened yields no bytes, so it ends in the header check's exception like
// any other unreadable picture.
Bitmap DecodeFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return DecodeBitmap(bytes.view());
}

/// A picture to decode in the background, or whose decoding is under way or done.
struct Decoding {
    // The stage only moves forward and changes under the lock; whoever moves it from Waiting to
    // Running is the one that decodes.
    enum class Stage { Waiting, Running, Done };

    std::string path;
    std::mutex lock;
    std::condition_variable finished;
    Stage stage = Stage::Waiting;
    Bitmap result;
    std::exception_ptr error;

    /// Decodes unless another thread has begun; false if it had.
    bool Run() {
        {
            const std::scoped_lock claim(lock);
            if (stage != Stage::Waiting) return false;
            stage = Stage::Running;
        }
        // Decoding happens outside the lock, so a second caller learns at once that the work is
        // taken instead of blocking on it here.
        Bitmap made;
        std::exception_ptr failure;
        try {
            made = DecodeFile(path);
        } catch (...) {
            // An exception leaving a background thread's function would end the program, so it is
            // stored and thrown again to whoever takes the pixels.
            failure = std::current_exception();
        }
        const std::scoped_lock done(lock);
        result = std::move(made);
        error = failure;
        stage = Stage::Done;
        finished.notify_all();
        return true;
    }

    /// The pixels, decoded here if no other thread has begun.
    Bitmap Take() {
        // Whether this thread decoded or waited, the stage is Done afterwards and nobody writes
        // the result any more. The pixels are moved out, so this can be called once only.
        if (!Run()) {
            std::unique_lock wait(lock);
            finished.wait(wait, [&] { return stage == Stage::Done; });
        }
        if (error) std::rethrow_exception(error);
        return std::move(result);
    }
};

/// A few threads that decode pictures in the order asked. Each thread that decodes keeps its own store of memory,
/// so a thread a picture would hold most of what the pictures it decoded had ever needed at once.
class DecodingThreads {
public:
    static DecodingThreads& Get() {
        static DecodingThreads threads;
        return threads;
    }

    void Add(std::shared_ptr<Decoding> decoding) {
        {
            const std::scoped_lock guard(lock);
            waiting.push_back(std::move(decoding));
        }
        added.notify_one();
    }

private:
    static constexpr int kThreads = 2;

    DecodingThreads() {
        for (int i = 0; i < kThreads; ++i) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    // All threads are asked to stop before any is joined, so they wind down side by side. Pictures
    // still waiting are dropped, but one being decoded is finished first.
    ~DecodingThreads() {
        for (auto& thread : threads) thread.request_stop();
        added.notify_all();
    }

    void Work(const std::stop_token& stop) {
        while (true) {
            std::shared_ptr<Decoding> next;
            {
                std::unique_lock guard(lock);
#ifdef __GLIBC__
                // What decoding needed on the way is handed back once a batch of pictures is done.
                if (waiting.empty()) {
                    // The lock is released so that adding a picture does not wait for the trim.
                    // One added meanwhile is not missed, since the wait below tests the queue
                    // before sleeping.
                    guard.unlock();
                    malloc_trim(0);
                    guard.lock();
                }
#endif
                added.wait(guard, stop, [&] { return !waiting.empty(); });
                if (stop.stop_requested()) return;
                next = std::move(waiting.front());
                // This thread now holds one reference, so a count above one means a texture still
                // holds the decoding or is taking its pixels.
                waiting.pop_front();
            }
            // Nobody is left to draw a picture whose texture has gone.
            if (next.use_count() > 1) next->Run();
        }
    }

    std::mutex lock;
    std::condition_variable_any added;
    std::deque<std::shared_ptr<Decoding>> waiting;
    std::vector<std::jthread> threads;  // last, so that they stop before what they use goes
};

// Averages blocks of 2x2 two channels at a time, each in a 16-bit lane: four bytes plus rounding
// reach at most 1022, so no lane overflows. Values 255, 255, 0, 0 give 512 >> 2 = 128. Sizes round
// up, so a width of 5 becomes 3.
Bitmap Halved(const Bitmap& source) {
    constexpr uint32_t kAlternate = 0x00FF00FF, kRounding = 0x00020002;
    Bitmap half{(source.width + 1) / 2, (source.height + 1) / 2};
    half.pixels.reserve(half.width * half.height);
    for (int y = 0; y < source.height; y += 2) {
        const uint32_t* upper = &source.pixels[y * source.width];
        // On an odd height the last row pairs with itself, as the last column does below, so edges
        // keep their full weight.
        const uint32_t* lower = y + 1 < source.height ? upper + source.width : upper;
        for (int x = 0; x < source.width; x += 2) {
            const int next = std::min(x + 1, source.width - 1);
            uint32_t even = kRounding, odd = kRounding;
            for (uint32_t pixel : {upper[x], upper[next], lower[x], lower[next]}) {
                even += pixel & kAlternate;
                odd += pixel >> 8 & kAlternate;
            }
            half.pixels.push_back((even >> 2 & kAlternate) | (odd >> 2 & kAlternate) << 8);
        }
    }
    return half;
}

// The weights add up to 256, so white stays 255. A weighted mean never exceeds the largest
// channel, so premultiplied pixels stay within their alpha.
Bitmap Greyed(Bitmap bitmap) {
    for (uint32_t& pixel : bitmap.pixels) {
        const uint32_t lightness = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
        pixel = (pixel & 0xFF000000) | lightness * 0x010101;
    }
    return bitmap;
}

}  // namespace

std::string Bitmap::EncodePng() const {
    StartCodecs();
    std::vector<uint32_t> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), Straight);
    // The surface borrows these pixels instead of copying them, so the vector must outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    // The 0 tells SDL_image not to close the sink, which lives on the stack and has no close
    // function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw std::runtime_error(SDL_GetError());
    return png;
}

// A std::map keeps references to its entries valid while others are added; the accessors rely on
// that when they return references. These maps have no lock: only the decoding is shared with the
// background threads.
struct Texture::Content {
    std::string path;
    std::shared_ptr<Decoding> decoding;             // from the first prefetch until the pixels are taken
    std::map<std::pair<int, bool>, Bitmap> copies;  // by level and greyness
    std::map<std::pair<int, bool>, bool> opacity;   // the same keys
    std::map<std::pair<int, bool>, std::vector<std::pair<int, int>>> inked;     // the same keys
    std::map<std::pair<int, bool>, std::vector<std::optional<uint32_t>>> even;  // the same keys

    // Gives up the decoding before taking from it, so it cannot be taken twice. A failure becomes
    // one transparent pixel, which the caller stores, so it is logged once and the file is not
    // tried again.
    Bitmap FinishDecoding() {
        try {
            return decoding ? std::exchange(decoding, nullptr)->Take() : DecodeFile(path);
        } catch (const std::exception& error) {
            LogError(fmt::format("Cannot decode the picture {}: {}", path, error.what()));
            return {1, 1, {0}};
        }
    }
};

Texture::Texture() : content(std::make_unique<Content>()) {}
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Create(Bitmap bitmap) {
    // The size is tested first, so the product is not computed for a negative or oversized one.
    if (!SaneSize(bitmap.width, bitmap.height) || std::ssize(bitmap.pixels) != bitmap.width * bitmap.height) {
        throw std::invalid_argument(fmt::format("cannot make a texture of {}x{}", bitmap.width, bitmap.height));
    }
    std::shared_ptr<Texture> texture(new Texture);
    texture->content->copies[{0, false}] = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    const auto byte = [](float value) { return static_cast<uint32_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    const uint32_t pixel = Premultiplied(byte(fill.a) << 24 | byte(fill.r) << 16 | byte(fill.g) << 8 | byte(fill.b));
    // A refused size gets an empty vector, so nothing huge is allocated before the other overload
    // throws.
    return Create({width, height, std::vector(SaneSize(width, height) ? width * height : 0, pixel)});
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    try {
        return Create(DecodeBitmap(bytes));
    } catch (const std::exception& error) {
        LogError(fmt::format("Cannot decode a picture: {}", error.what()));
        return nullptr;
    }
}

std::shared_ptr<Texture> Texture::FromFile(std::string path) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->content->path = std::move(path);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& pictureName) {
    const auto picture = Picture::Load(pictureName);
    return picture ? picture->texture() : nullptr;
}

// Does nothing once pixels exist, while a decoding is pending, or for a texture without a path.
void Texture::Prefetch() const {
    if (content->copies.empty() && !content->decoding && !content->path.empty()) {
        content->decoding = std::make_shared<Decoding>();
        content->decoding->path = content->path;
        DecodingThreads::Get().Add(content->decoding);
    }
}

// Missing copies are built recursively and kept along the way: grey level 2 needs colour level 2,
// which needs level 1, then level 0, which is decoded.
const Bitmap& Texture::bitmap(int level, bool grey) const {
    if (const auto found = content->copies.find({level, grey}); found != content->copies.end()) return found->second;
    Bitmap made = grey ? Greyed(bitmap(level)) : level > 0 ? Halved(bitmap(level - 1)) : content->FinishDecoding();
    return content->copies[{level, grey}] = std::move(made);
}

bool Texture::opaque(int level, bool grey) const {
    if (const auto found = content->opacity.find({level, grey}); found != content->opacity.end()) return found->second;
    const bool solid =
        std::ranges::all_of(bitmap(level, grey).pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
    return content->opacity[{level, grey}] = solid;
}

// Both columns are included: ink in columns 1 and 2 of a row 4 wide gives (1, 2). An empty row
// gives (4, -1), first beyond last, so a loop over it does nothing.
const std::vector<std::pair<int, int>>& Texture::inkedColumns(int level, bool grey) const {
    if (const auto found = content->inked.find({level, grey}); found != content->inked.end()) return found->second;
    const Bitmap& copy = bitmap(level, grey);
    std::vector<std::pair<int, int>> columns;
    columns.reserve(copy.height);
    for (int y = 0; y < copy.height; ++y) {
        const auto row = std::span(copy.pixels).subspan(y * copy.width, copy.width);
        const auto first = std::ranges::find_if(row, [](uint32_t pixel) { return pixel != 0; });
        const auto last = std::find_if(row.rbegin(), row.rend(), [](uint32_t pixel) { return pixel != 0; });
        columns.emplace_back(first - row.begin(), copy.width - 1 - (last - row.rbegin()));
    }
    return content->inked[{level, grey}] = std::move(columns);
}

// A block holds its texel value if all its texels are equal, and nothing otherwise. Its top left
// texel is visited first and sets the value; after a mismatch the empty block differs from every
// texel, so it stays empty. Blocks at the right and bottom edges may be partial.
const std::vector<std::optional<uint32_t>>& Texture::evenBlocks(int level, bool grey) const {
    if (const auto found = content->even.find({level, grey}); found != content->even.end()) return found->second;
    const Bitmap& copy = bitmap(level, grey);
    const int across = (copy.width + kEvenBlock - 1) / kEvenBlock, down = (copy.height + kEvenBlock - 1) / kEvenBlock;
    std::vector<std::optional<uint32_t>> blocks(size_t(across) * down);
    for (int y = 0; y < copy.height; ++y) {
        for (int x = 0; x < copy.width; ++x) {
            const uint32_t texel = copy.pixels[size_t(y) * copy.width + x];
            std::optional<uint32_t>& block = blocks[size_t(y / kEvenBlock) * across + x / kEvenBlock];
            if (x % kEvenBlock == 0 && y % kEvenBlock == 0) {
                block = texel;
            } else if (block != texel) {
                block.reset();
            }
        }
    }
    return content->even[{level, grey}] = std::move(blocks);
}

Color Texture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) throw std::out_of_range("no such pixel in the texture");
    // Row 0 is the top one, so in a height of 4, y = 0 reads row 3. The colour comes back with its
    // alpha divided out.
    const uint32_t pixel = Straight(bitmap().pixels[(height() - 1 - y) * width() + x]);
    const auto channel = [&](int shift) { return (pixel >> shift & 255) / 255.f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

std::shared_ptr<Texture> Texture::Cut(int x, int y, int width, int height) const {
    const Bitmap& source = bitmap();
    // Subtracting the sizes, already known to be sane, avoids the overflow that x + width could
    // cause for a huge x.
    if (x < 0 || y < 0 || !SaneSize(width, height) || x > source.width - width || y > source.height - height) {
        throw std::out_of_range("the block to cut is not inside the texture");
    }
    Bitmap block{width, height};
    // Turns y from the bottom into rows from the top: in a height of 10, y = 2 with height 3
    // copies rows 5 to 7, in stored order.
    for (int row = source.height - y - height; row < source.height - y; ++row) {
        const auto first = source.pixels.begin() + row * source.width + x;
        block.pixels.insert(block.pixels.end(), first, first + width);
    }
    return Create(std::move(block));
}

}  // namespace engine
