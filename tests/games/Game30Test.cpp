/*
 * Plays the colouring game: one blob of paint at a time asks for a colour, and the crayon of that
 * colour has to be dragged from the shelf onto the paper. Colouring wraps the scene and finds the
 * asked colour by looking at which blob shows. The test goes through both pictures, trying a wrong
 * crayon before the right one while there is another to try. The waits between steps matter, since
 * crayons can't be picked up until the next colour is asked for.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "games/Game30/Game30Controller.h"
#include "games/GameScene.h"

using namespace engine;
using CommonDragAndDropSystem::CommonDraggableElement;
using Quillo::Game30ColorObject;
using Quillo::Game30Controller;
using testing::Contains;
using testing::Not;

namespace {

constexpr float kUntilPlayable = 3;       // from a picture's start until its crayons stand on the shelf
constexpr float kUntilNextColour = 1.5f;  // from an accepted crayon until the next colour is asked for
// 5.5 s: 2.5 s for the finished picture to go and 3 s until the new crayons stand on the shelf.
constexpr float kUntilNextPicture = 2.5f + kUntilPlayable;

struct Colouring : GameScene {
    explicit Colouring(int width = 2048, int height = 1536) : GameScene("Game30", width, height) {}

    Game30Controller& game() const { return Get<Game30Controller>("/Game"); }
    // A reference to the shelf's live list, which loses a crayon with each accepted colour, so the
    // test asks for it anew instead of keeping it.
    const auto& shelved() const { return Get<CommonShelfController>("/Game/Shelf").shelfChilds; }
    /// The colour whose blob of paint shows.
    const Game30ColorObject* Asked() const {
        // Goes on after the first hit, so that a second visible blob is reported. Returns null
        // when none shows; otherwise the pointer leads into the picture's own list of colours.
        const Game30ColorObject* asked = nullptr;
        for (const auto& colour : game().CurrentPicture().colors) {
            if (colour.paintColor->transform().scale.x > 0.5f) {
                EXPECT_EQ(asked, nullptr) << "two blobs show at once";
                asked = &colour;
            }
        }
        return asked;
    }
    void OntoPaper(CommonDraggableElement& crayon) { Drag(At(crayon.object()), At(Find("/Paper"))); }
};

TEST(Game30Test, EachColourTakesOnlyItsCrayonAndBothPicturesAreColouredInTurn) {
    Colouring room;
    room.Wait(kUntilPlayable);
    for (int picture = 0; picture < 2; ++picture) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(room.game().iterationIndex, picture);
        // Bound to this picture's list, so it still means the same colours after the last crayon,
        // when the game moves on.
        const auto& colours = room.game().CurrentPicture().colors;
        EXPECT_EQ(room.game().CurrentPicture().strokeImage->color.a, 1);
        // Distinct pointers: as many as there are colours means none was asked twice.
        std::set<const Game30ColorObject*> asked;
        for (std::size_t round = 0; round < colours.size(); ++round) {
            const Game30ColorObject* colour = room.Asked();
            // Stops the test here, as the colour is dereferenced from now on.
            ASSERT_NE(colour, nullptr);
            asked.insert(colour);
            EXPECT_THAT(room.shelved(), Contains(colour->pencil));
            for (const auto& crayon : room.shelved()) {
                const Rect area = crayon->object().Require<BoxCollider>().bounds();
                EXPECT_TRUE(GameScene::OnScreen(area)) << crayon->object().name << " is not on screen to be given";
            }

            // Another crayon goes back with the wrong sound, and the colour asked for still pulses.
            if (room.shelved().size() > 1) {
                // Takes crayon 0 unless that is the one asked for, and then crayon 1.
                CommonDraggableElement& other = *room.shelved()[room.shelved()[0] == colour->pencil ? 1 : 0];
                const Vec2 home = GameScene::At(other.object());
                room.Sounds();
                room.OntoPaper(other);
                EXPECT_THAT(room.Sounds(), Contains("wrong"));
                // The way back takes time; the position and the pulse are checked once it is over.
                room.Wait(2);
                EXPECT_LT(glm::distance(GameScene::At(other.object()), home), 0.01f);
                EXPECT_EQ(room.Asked(), colour);
                EXPECT_FALSE(colour->_rendPairs.at(0).rendObjects.at(0)->stopPulse);
            }

            // Its own crayon colours its parts and leaves the shelf; meanwhile no crayon can be picked up.
            room.OntoPaper(*colour->pencil);
            EXPECT_THAT(room.Sounds(), Contains("put-in-place"));
            // After the last colour the shelf may be empty, and there is nothing to press.
            if (!room.shelved().empty()) {
                // Pressed straight after the accepted drop, within the 1.5 s before the next
                // colour, when the game must not let a crayon be taken.
                room.Press(GameScene::At(room.shelved()[0]->object()));
                room.Release();
                EXPECT_THAT(room.Sounds(), Not(Contains("pick-up")));
            }
            room.Wait(kUntilNextColour);
            // One colour may have several parts, and each must end up in exactly its colour.
            for (const auto& part : colour->coloringObjects) EXPECT_EQ(part->color, colour->color);
            EXPECT_THAT(room.shelved(), Not(Contains(colour->pencil)));
        }
        EXPECT_EQ(asked.size(), colours.size());
        room.Wait(kUntilNextPicture);
        EXPECT_EQ(room.Find("/Frame/Overlay/EndGamePopup").activeSelf(), picture == 1);
        if (picture == 0) {
            // Reached by index 0, because CurrentPicture() no longer means the picture that was
            // just finished.
            EXPECT_EQ(room.game().iterationHolder[0].strokeImage->color.a, 0) << "the first picture has gone";
            for (const auto& colour : room.game().iterationHolder[0].colors) {
                EXPECT_EQ(colour._rendPairs[0].rendObjects[0]->object().Require<Sprite>().color.a, 0);
            }
        }
    }
}

}  // namespace
