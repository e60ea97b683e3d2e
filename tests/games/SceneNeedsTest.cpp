/*
 * Takes the real scene text of each game, spoils one piece of it and expects loading to fail with
 * a complaint that names the trouble. The changes are made on the text in memory, so the scene
 * files stay as they are, and each case starts again from the unspoilt text. The cases therefore
 * depend on the exact wording of the scenes, and editing a scene can mean editing its entry here.
 */
#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "support/Stage.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// A game's own scene with one thing changed for the worse.
struct Spoilt {
    // `before` must match the scene's text to the letter, spaces and line breaks included. `after`
    // takes its place and may be empty, which cuts the piece out. `complaint` need only be a part
    // of the error's message.
    std::string scene, before, after, complaint;
};

TEST(SceneNeedsTest, ADragGameWhoseSceneBreaksItsNeedsIsRefusedAtLoad) {
    // Most cases put lists that belong together out of step. In the first, Game20 loses its last
    // highlite, so 8 items and 8 slots meet only 7 highlites; the second drops an item instead,
    // leaving 7 against 8 and 8. Where only the last entry is cut, the comma before it stays,
    // which YAML allows at the end of a bracketed list.
    const Spoilt cases[] = {
        {"Game20", "/Picture/Places/Mushroom/Glow]", "]", "has 8 items, 8 slots and 7 highlites"},
        {"Game20", "Things/Fox, Things/Mushroom]", "Things/Fox]", "has 7 items, 8 slots and 8 highlites"},
        {"Game25", "shadowObject: /LandPlaces/Cow/Shadow, dropArea: /Land", "dropArea: /Shelf",
         "neither dropAreaSea nor dropAreaLand"},
        {"Game25", "{itemObject: Animals/Goat,", "{itemObject: Animals/Cow,", "Cow is listed twice"},
        {"Game19", "things/basket]", "things/basket, things/package]", "has 6 pictures but only 5 finalPositionsBig"},
        {"Game19", "finalOrderLayersSmall: [-6, -7, -6, -7, -6]", "finalOrderLayersSmall: [-6]",
         "only 1 finalOrderLayersSmall"},
        {"Game19", "things/package, things/wrapped-gift, things/teddy-bear, things/watermelon, things/basket", "",
         "needs at least one picture"},
        {"Game21", "Toys/Block3, Toys/Block4]", "Toys/Block3]", "needs four toys and four places on each shelf, not 3"},
        {"Game21", "Game21/ball~hue120}, at: [-1.52, -1.11]", "Game21/ball~hue120}, at: [-1.52, 1.11]",
         "Ball2 does not start on place P2"},
        {"Game28", "/Pictures/candy]", "/Pictures/candy, /Frame/Backdrop]",
         "a round picture named \"Backdrop\", a name with no counts"},
        {"Game28", "slots: [/LeftSide/Two/P1, /LeftSide/Two/P2]", "slots: [/LeftSide/Two/P1]",
         "the holder for 2 has 1 slots"},
        {"Game28", "dropArea: /RightSide", "dropArea: /LeftSide", "only that one, to have \"Left\""},
        {"Game28", "things/candy~silhouette]", "]", "has 12 round pictures but 11 slotSprites"},
        {"Game27", ", skeletalKey: hold-fish}", "}", "round 5 names no skeletalKey"},
        {"Game27", "/Templates/coin/Group3]", "]", "round 1 has 2 groups"},
        {"Game27", "/Places/Three/P2, /Places/Three/P3]", "/Places/Three/P2]", "has 2 places for 3 pirates"},
        {"Game27", "/Templates/gem/Group2, /Templates/gem/Group3]", "/Templates/gem/Group3, /Templates/gem/Group2]",
         "Group3 must carry 2 pieces"},
        {"Game3", "spawnPacks: [Packs/Berries, Packs/Garden, Packs/Market, Packs/Apples]", "spawnPacks: []",
         "at least one pack"},
        {"Game3", "items: [/Counter/Left/Strawberry, /Counter/Middle/Lemon, /Counter/Right/Pear]", "items: []",
         "has no items"},
        {"Game3", "/Counter/Left/Cherries, /Counter/Left/RedApple]", "/Counter/Left/Cherries]",
         "could never be placed"},
        {"Game30", "coloringObjects: [/Pictures/IceCream/Mint]", "coloringObjects: []",
         "picture 2: the colour of IceCreamMint has no regions"},
        {"Game30", "    iterationHolder:\n", "    iterationHolder:\n      - {strokeImage: /Pictures/House/Outline}\n",
         "picture 1 has no colours"},
        {"Game8", "spawnPacks: [Packs/Bowls, Packs/Chairs, Packs/Beds, Packs/Honey]", "spawnPacks: []",
         "at least one pack"},
        {"Game8", "/Bears/Big/Place]}}", "/Bears/Middle/Place]}}", "could never be placed"},
        {"Game10", "name: Apples\n",
         "name: Apples\n      override: {Target: {TapSystemTargetDropArea: {icons: [Game10/card-1, Game10/card-2, "
         "Game10/card-3, Game10/card-4]}}}\n",
         "5 asked for, but only 4 pictures"},
        {"Game10", "name: Cookies\n",
         "name: Cookies\n      override: {Target: {TapSystemTargetDropArea: {startGameTrigerProcess: ~}}}\n",
         "startGameTrigerProcess"},
        {"Game4", "{name: Ring, size",
         "{name: Ring, LevelController: {leftReach: ../LeftEnd, rightReach: ../RightEnd}, size",
         "at least two pictures"},
        {"Game4", "things/puzzle-piece~shadow, id: 8}", "things/puzzle-piece~shadow, id: 7}",
         "asks for 8, which no picture on the conveyor has"},
        {"Game4", "things/nesting-dolls, things/puzzle-piece]", "things/nesting-dolls]", "8 asked for, but only 7"},
    };
    for (const Spoilt& each : cases) {
        SCOPED_TRACE(each.complaint);
        // A new stage for each case, so nothing that a refused scene left behind reaches the next
        // one.
        Stage stage;
        std::string scene = *Assets::Get().ReadText("scenes/" + each.scene + ".yaml");
        const size_t at = scene.find(each.before);
        // Text that is no longer in the scene fails here, before replace is called with npos,
        // which would throw std::out_of_range. Being an ASSERT, it also ends the test, so the
        // cases after it do not run.
        ASSERT_NE(at, std::string::npos);
        // Only the first match is replaced, so a `before` that occurs more than once must be long
        // enough for its first match to be the one meant.
        scene.replace(at, each.before.size(), each.after);
        // The load sits in a lambda so that the matcher can run it and catch what it throws. A
        // scene that opens without an error fails the case, and so does an exception of a type
        // other than DataError or a message without the complaint.
        EXPECT_THAT([&] { stage.Open(scene, each.scene); },
                    testing::ThrowsMessage<DataError>(HasSubstr(each.complaint)));
    }
}

}  // namespace
