// Game 7 through the screen: garments into the suitcase of their pattern, where the sweater and the jeans lie, and
// what a wrong or an empty drop does, and that a packed garment can be seen against its suitcase.
#include <gmock/gmock.h>

#include <map>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"

using namespace engine;
using namespace drag_play;
using testing::IsEmpty;

namespace {

drive::Driver Open(uint32_t seed = 1) {
    drive::Options options;
    options.scene = "Game7";
    options.engine.seed = seed;
    return drive::Driver(options);
}

/// Where in its suitcase a packed garment lies, in world units from the suitcase's middle.
Vec2 InItsCase(const Thing& garment) {
    const Object& spot = *garment->object().parent();
    const Object& suitcase = *spot.parent()->parent();
    return Vec2(spot.position() - suitcase.position());
}

TEST(Game7, AWrongSuitcaseOrTheFloorSendsTheGarmentHomeUnlockedWithoutAdvancing) {
    ExpectWrongDropsSendTheFirstThingHome("Game7", 3, {250, -250});
}

// Packs come in a new order on each seed; the bottom left of each suitcase is the jeans' place in the scene.
TEST(Game7, TheFirstOfTheSweaterAndTheJeansLiesWhereTheJeansWereToGoAndAllStaysPacked) {
    const Vec2 jeansPlace{-0.85f, -0.75f}, sweaterPlace{0.85f, -0.75f};
    std::map<bool, int> seen;  // by whether the sweater came first
    for (uint32_t seed = 1; seed <= 8 && (seen[true] == 0 || seen[false] == 0); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        drive::Driver app = Open(seed);
        WaitForTheFirstPack(app);
        std::vector<Thing> packed;
        std::string first;
        for (int pack = 0; pack < 4; ++pack) {
            const std::vector<Thing> garments = Waiting(app);
            ASSERT_EQ(garments.size(), 3u);
            for (const Thing& garment : garments) {
                const std::string kind = garment->object().name;
                if (first.empty() && (kind == "Sweater" || kind == "Jeans")) first = kind;
                Carry(app, At(app, garment), PlaceFor(app, garment, true));
                app.Wait(0.8);
                ASSERT_TRUE(garment->IsHandled()) << pack << " " << garment->object().Path();
                packed.push_back(garment);
            }
            app.Wait(2.6);
        }
        app.Wait(4);
        EXPECT_NO_THROW(app.Find("EndGamePopup"));
        ++seen[first == "Sweater"];
        ASSERT_EQ(packed.size(), 12u);
        for (const Thing& garment : packed) {
            const std::string kind = garment->object().name;
            EXPECT_NO_THROW(app.Find(garment->object().Path())) << kind << " is no longer to be seen";
            if (kind != "Sweater" && kind != "Jeans") continue;
            const Vec2 expected = kind == first ? jeansPlace : sweaterPlace;
            EXPECT_LT(glm::distance(InItsCase(garment), expected), 0.01f) << kind;
        }
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
    }
    EXPECT_GT(seen[true], 0);
    EXPECT_GT(seen[false], 0);
}

/// The share of the pixels that border what changed between two shots, within `window` and above its lowest changed
/// row (below that a suitcase's front wall hides the garment), whose colour is within 80, summed over the channels,
/// of the commonest bordering one.
float PlainBorder(const Bitmap& before, const Bitmap& after, Rect window) {
    const int left = std::max(0, int(window.min.x)), right = std::min(before.width, int(window.max.x));
    const int top = std::max(0, int(window.min.y)), bottom = std::min(before.height, int(window.max.y));
    const auto changed = [&](int x, int y) {
        const size_t at = size_t(y) * before.width + x;
        return (before.pixels[at] & 0xffffff) != (after.pixels[at] & 0xffffff);
    };
    int lowest = top;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (changed(x, y)) lowest = y;
        }
    }
    constexpr int kReach = 4;
    std::vector<uint32_t> border;
    for (int y = top + kReach; y < std::min(lowest, bottom - kReach); ++y) {
        for (int x = left + kReach; x < right - kReach; ++x) {
            if (changed(x, y)) continue;
            bool near = false;
            for (int dy = -kReach; dy <= kReach && !near; ++dy) {
                for (int dx = -kReach; dx <= kReach && !near; ++dx) near = changed(x + dx, y + dy);
            }
            if (near) border.push_back(after.pixels[size_t(y) * after.width + x] & 0xffffff);
        }
    }
    if (border.empty()) return 0;
    const auto distance = [](uint32_t a, uint32_t b) {
        int sum = 0;
        for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
        return sum;
    };
    std::map<uint32_t, int> counts;
    for (uint32_t colour : border) ++counts[colour];
    const uint32_t commonest =
        std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    return float(std::ranges::count_if(border, [&](uint32_t colour) { return distance(colour, commonest) <= 80; })) /
           float(border.size());
}

// A packed garment lies on the plain lining of its suitcase: what borders it there is of one colour, and not the
// suitcase's pattern, into which a garment of the same pattern would vanish.
TEST(Game7, APackedGarmentLiesOnPlainClothWhereItsEdgesCanBeSeen) {
    drive::Driver app = Open();
    WaitForTheFirstPack(app);
    // Three of the four packs: the last one ends in the suitcases' final hop and the pop-up.
    for (int pack = 0; pack < 3; ++pack) {
        if (pack > 0) app.Wait(1.5);  // the next pack comes in
        for (const Thing& garment : Waiting(app)) {
            SCOPED_TRACE(garment->object().Path());
            const Bitmap before = app.Shot();
            Carry(app, At(app, garment), PlaceFor(app, garment, true));
            app.Wait(2.6);  // past the suitcases' hop at the end of a pack
            ASSERT_TRUE(garment->IsHandled());
            const Rect rest = app.Find(garment->object().Path()).rect;
            const Vec2 margin = rest.size() * 0.25f;
            EXPECT_GT(PlainBorder(before, app.Shot(), {rest.min - margin, rest.max + margin}), 0.95f);
        }
    }
}

TEST(Game7, GarmentsAndSuitcasesAreBigOnScreenAndClearOfTheBackButtonOnEveryShape) {
    ExpectThingsAndPlacesTouchable("Game7", 6);
}

TEST(Game7, SceneDataThatBreaksItsNeedsIsRefusedAtLoad) {
    ExpectRefusedAtLoad("Game7", {
                                     {"items: [/Rail/Left/Sweater, /Rail/Middle/Sweater, /Rail/Right/Sweater]",
                                      "items: []", "has no items"},
                                     {"accepts: [/Rail/Left/Sweater,", "accepts: [", "could never be placed"},
                                     {"jeansPack: /Game/Packs/Jeans, ", "", "jeansPack"},
                                 });
}

}  // namespace
