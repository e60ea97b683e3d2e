#include "engine/render/KeptFrame.h"

#include <glm/common.hpp>
#include <limits>
#include <string_view>

#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

using Batches = std::vector<DrawList::Batch>;

/// Damage is drawn in square tiles of this many pixels, so that many small changes make a few areas.
constexpr int kTile = 16;
/// Beyond this share of the screen the whole frame is drawn again.
constexpr double kMostShareRedrawn = 0.5;
/// Changes whose bounds add up to more than this share of the screen, counted once in each list, are drawn whole at
/// once.
constexpr double kAllButWhole = 0.9;
/// The most pairs of batches compared to match the two lists in order; beyond it they are matched place by place.
constexpr size_t kMostPairs = size_t{1} << 14;
/// After this many frames in a row with the same batches alike at the bottom, those are drawn once, beneath the rest.
constexpr int kSteadyFrames = 10;

template <typename T>
std::string_view BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

size_t HashOf(const DrawList::Batch& batch) {
    size_t hash = std::hash<const void*>{}(batch.texture.get()) ^ batch.grey;
    const float clip[] = {batch.clip.min.x, batch.clip.min.y, batch.clip.max.x, batch.clip.max.y};
    for (const std::string_view bytes : {std::string_view(reinterpret_cast<const char*>(clip), sizeof clip),
                                         BytesOf(batch.vertices), BytesOf(batch.indices)}) {
        hash = hash * 0x9E3779B97F4A7C15 ^ std::hash<std::string_view>{}(bytes);
    }
    return hash;
}

/// Marks the batches of each list that have an equal partner in the other such that the partners keep their order:
/// a pixel outside every unmarked batch is then covered by the same batches in the same order in both.
/// Returns how many batches are alike at the start of both.
size_t Match(const Batches& before, const Batches& after, std::vector<bool>& keptBefore, std::vector<bool>& keptAfter) {
    keptBefore.assign(before.size(), false);
    keptAfter.assign(after.size(), false);
    size_t first = 0, last = 0;  // alike at the start and at the end
    while (first < before.size() && first < after.size() && before[first] == after[first]) {
        keptBefore[first] = keptAfter[first] = true;
        ++first;
    }
    while (last < before.size() - first && last < after.size() - first &&
           before[before.size() - 1 - last] == after[after.size() - 1 - last]) {
        keptBefore[before.size() - 1 - last] = keptAfter[after.size() - 1 - last] = true;
        ++last;
    }
    const size_t rows = before.size() - first - last, columns = after.size() - first - last;
    if (rows == 0 || columns == 0) return first;
    if (rows * columns > kMostPairs) {
        for (size_t i = 0; i < std::min(rows, columns); ++i) {
            if (before[first + i] == after[first + i]) keptBefore[first + i] = keptAfter[first + i] = true;
        }
        return first;
    }
    // The longest common subsequence of the middles, found from their ends.
    std::vector<size_t> hashesBefore(rows), hashesAfter(columns);
    for (size_t i = 0; i < rows; ++i) hashesBefore[i] = HashOf(before[first + i]);
    for (size_t j = 0; j < columns; ++j) hashesAfter[j] = HashOf(after[first + j]);
    const auto alike = [&](size_t i, size_t j) {
        return hashesBefore[i] == hashesAfter[j] && before[first + i] == after[first + j];
    };
    std::vector<uint16_t> longest((rows + 1) * (columns + 1), 0);
    const auto at = [&](size_t i, size_t j) -> uint16_t& { return longest[i * (columns + 1) + j]; };
    for (size_t i = rows; i-- > 0;) {
        for (size_t j = columns; j-- > 0;) {
            at(i, j) = alike(i, j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    for (size_t i = 0, j = 0; i < rows && j < columns;) {
        if (alike(i, j)) {
            keptBefore[first + i++] = keptAfter[first + j++] = true;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return first;
}

/// For each row of tiles that the batch may change, the first and last of them.
KeptFrame::Reached TilesReached(const DrawList::Batch& batch, int width, int height) {
    constexpr std::pair kNone(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
    std::vector<std::pair<int, int>> rows((height + kTile - 1) / kTile, kNone);
    ForEachReachedRow(batch, [&](int y, int first, int end) {
        first = std::max(first, 0);
        end = std::min(end, width);
        if (y < 0 || y >= height || first >= end) return;
        auto& [from, to] = rows[y / kTile];
        from = std::min(from, first / kTile);
        to = std::max(to, (end - 1) / kTile);
    });
    KeptFrame::Reached reached;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[row] != kNone) reached.push_back({row, rows[row].first, rows[row].second});
    }
    return reached;
}

/// `Damage`, and how many batches are alike at the start of both lists; none when the background differs. The tiles
/// reached by each batch of `before`, where known, are taken from `reachedBefore`, and those of `after` left in
/// `reachedAfter` where found.
std::vector<Rect> Compare(const DrawList& before, const DrawList& after, size_t& alikeAtStart,
                          std::vector<std::optional<KeptFrame::Reached>>& reachedBefore,
                          std::vector<std::optional<KeptFrame::Reached>>& reachedAfter) {
    reachedAfter.assign(after.batches.size(), std::nullopt);
    const Rect whole{Vec2(0), Vec2(after.width, after.height)};
    alikeAtStart = 0;
    if (before.width != after.width || before.height != after.height || before.background != after.background) {
        return {whole};
    }
    std::vector<bool> keptBefore, keptAfter;
    alikeAtStart = Match(before.batches, after.batches, keptBefore, keptAfter);
    reachedBefore.resize(before.batches.size());
    // Partners are equal, so they reach the same tiles.
    for (size_t i = 0, j = 0; i < before.batches.size() && j < after.batches.size();) {
        if (!keptBefore[i]) {
            ++i;
        } else if (!keptAfter[j]) {
            ++j;
        } else {
            reachedAfter[j++] = std::move(reachedBefore[i++]);
        }
    }

    const glm::ivec2 tiles = (glm::ivec2(after.width, after.height) + kTile - 1) / kTile;
    std::vector<bool> damaged(tiles.x * tiles.y, false);
    // When the bounds of what changed all but fill the screen, as while the island scrolls, the tiles are not sought.
    std::vector<bool> bounded(damaged.size(), false);
    int boundedTiles = 0;
    for (const auto& [batches, kept] :
         {std::pair(&before.batches, &keptBefore), std::pair(&after.batches, &keptAfter)}) {
        for (size_t i = 0; i < batches->size(); ++i) {
            const Rect bounds = DrawnBounds((*batches)[i]);
            if ((*kept)[i] || bounds.size().x <= 0) continue;
            const glm::ivec2 low = glm::clamp(glm::ivec2(bounds.min) / kTile, glm::ivec2(0), tiles - 1);
            const glm::ivec2 high = glm::clamp((glm::ivec2(bounds.max) + kTile - 1) / kTile, glm::ivec2(0), tiles);
            for (int y = low.y; y < high.y; ++y) {
                for (int x = low.x; x < high.x; ++x) {
                    if (bounded[y * tiles.x + x]) continue;
                    bounded[y * tiles.x + x] = true;
                    ++boundedTiles;
                }
            }
        }
    }
    if (boundedTiles > kAllButWhole * tiles.x * tiles.y) return {whole};
    // Between two batches that have a partner, those without are paired in turn when there are as many on both sides:
    // a batch that only moved or turned may lay the same pixels as before over much of what it reaches.
    std::vector<std::optional<size_t>> pairedBefore(before.batches.size()), pairedAfter(after.batches.size());
    for (size_t i = 0, j = 0;;) {
        size_t lastBefore = i, lastAfter = j;
        while (lastBefore < before.batches.size() && !keptBefore[lastBefore]) ++lastBefore;
        while (lastAfter < after.batches.size() && !keptAfter[lastAfter]) ++lastAfter;
        for (size_t k = 0; lastBefore - i == lastAfter - j && k < lastBefore - i; ++k) {
            pairedBefore[i + k] = j + k;
            pairedAfter[j + k] = i + k;
        }
        if (lastBefore >= before.batches.size() || lastAfter >= after.batches.size()) break;
        i = lastBefore + 1;
        j = lastAfter + 1;
    }
    const auto reach = [&](const DrawList::Batch& batch, std::optional<KeptFrame::Reached>& reached) {
        if (!reached) reached = TilesReached(batch, after.width, after.height);
        return *reached;
    };
    const auto mark = [&](const KeptFrame::Reached& reached, const AlikeBatches* alike) {
        for (const auto& [row, from, to] : reached) {
            for (int x = from; x <= to; ++x) {
                if (damaged[row * tiles.x + x]) continue;
                const Rect tile{Vec2(x * kTile, row * kTile),
                                glm::min(Vec2((x + 1) * kTile, (row + 1) * kTile), Vec2(after.width, after.height))};
                damaged[row * tiles.x + x] = !alike || !alike->AlikeOn(tile);
            }
        }
    };
    for (size_t i = 0; i < before.batches.size(); ++i) {
        if (!keptBefore[i] && !pairedBefore[i]) mark(reach(before.batches[i], reachedBefore[i]), nullptr);
    }
    for (size_t j = 0; j < after.batches.size(); ++j) {
        if (keptAfter[j]) continue;
        if (!pairedAfter[j]) {
            mark(reach(after.batches[j], reachedAfter[j]), nullptr);
            continue;
        }
        const size_t i = *pairedAfter[j];
        const AlikeBatches alike(before.batches[i], after.batches[j]);
        mark(reach(before.batches[i], reachedBefore[i]), &alike);
        mark(reach(after.batches[j], reachedAfter[j]), &alike);
    }

    // Runs of damaged tiles along each row of tiles, each joined to the same run on the row above.
    std::vector<Rect> areas;
    std::vector<size_t> open, stillOpen;  // the areas that end on the row above
    double pixels = 0;
    for (int y = 0; y < tiles.y; ++y) {
        stillOpen.clear();
        for (int x = 0; x < tiles.x;) {
            if (!damaged[y * tiles.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tiles.x && damaged[y * tiles.x + x]) ++x;
            const Rect run = {Vec2(start * kTile, y * kTile),
                              glm::min(Vec2(x * kTile, (y + 1) * kTile), Vec2(after.width, after.height))};
            pixels += run.size().x * run.size().y;
            const auto above = std::ranges::find_if(
                open, [&](size_t area) { return areas[area].min.x == run.min.x && areas[area].max.x == run.max.x; });
            if (above != open.end()) {
                areas[*above].max.y = run.max.y;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(areas.size());
                areas.push_back(run);
            }
        }
        std::swap(open, stillOpen);
    }
    if (pixels > kMostShareRedrawn * after.width * after.height) return {whole};
    return areas;
}

}  // namespace

std::vector<Rect> Damage(const DrawList& before, const DrawList& after) {
    size_t alikeAtStart;
    std::vector<std::optional<KeptFrame::Reached>> reachedBefore, reachedAfter;
    return Compare(before, after, alikeAtStart, reachedBefore, reachedAfter);
}

const std::vector<Rect>& KeptFrame::Draw(DrawList list) {
    size_t alike = 0;
    const bool sameSize = drawn && kept.width == list.width && kept.height == list.height;
    std::vector<std::optional<Reached>> reachedNow;
    if (sameSize) {
        areas = Compare(*drawn, list, alike, reached, reachedNow);
    } else {
        areas = {Rect{Vec2(0), Vec2(list.width, list.height)}};
    }
    reached = std::move(reachedNow);

    // The batches at the bottom that stay alike for a while are drawn once, and each area drawn again starts from them.
    if (beneathBatches > alike) beneathBatches = 0;
    steadyFrames = alike == steadyBatches ? steadyFrames + 1 : 0;
    steadyBatches = alike;
    if (steadyFrames >= kSteadyFrames && alike > beneathBatches) {
        DrawList below = list;
        below.batches.resize(alike);
        beneath = Rasterize(below);
        beneathBatches = alike;
    }
    if (!sameSize) {
        kept = Rasterize(list);
    } else if (!areas.empty()) {
        RasterizeAreas(list, areas, kept, beneathBatches > 0 ? &beneath : nullptr, beneathBatches);
    }
    drawn = std::move(list);
    return areas;
}

}  // namespace engine
