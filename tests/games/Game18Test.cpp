/*
 * Checks a puzzle of four turned pieces in three ways: played by taps through the Driver, by
 * handing a made-up picture straight to the controller in a Stage, and by loading altered scene
 * text. The play test works out the taps it needs from each piece's angle and judges by the
 * recorded sounds which taps had an effect. The piece paths are shared by the play test and the
 * cutting test.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <map>

#include "drive/Driver.h"
#include "engine/base/BuildInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"
#include "games/Game18/Game18Controller.h"
#include "support/Stage.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

// Keyed by the name of the picture's sprite. The lookup uses at(), which throws for a name not
// listed here, so a new picture needs its own entry.
const std::map<std::string, std::vector<const char*>> kRewardSounds = {
    {"house", {"land"}}, {"sailboat", {"splash"}}, {"snowman", {"land"}}, {"rocket", {"whoosh", "land"}}};

// The order matters: the cutting test pairs these indices with quarter colours, and the play test
// treats index 3 as the piece that completes the picture.
const char* const kPieces[] = {"/Pieces/LowerLeft", "/Pieces/UpperLeft", "/Pieces/LowerRight", "/Pieces/UpperRight"};

Object& Piece(const char* path) {
    return *World::Get().Find(path);
}

/// Quarter turns still to go, from how far the piece stands turned.
int TapsToGo(const char* path) {
    // A tap lowers the angle by 90. An angle of -90 becomes 270 and gives 3 taps, while 90 becomes
    // 450, then 90 after fmod, and gives 1. An angle just short of 360 rounds to 4, which the last
    // remainder turns into 0.
    return static_cast<int>(std::lround(std::fmod(Piece(path).angle + 360, 360) / 90)) % 4;
}

std::string SceneFile() {
    std::ifstream file(std::string(build::AssetsFolder()) + "/scenes/Game18.yaml");
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Game18Test, EachTapTurnsAPieceAQuarterTillAllStandUprightAndThePictureComesToLife) {
    drive::Driver app({.scene = "Game18"});
    std::set<std::string> pictures;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        app.Wait(5);  // the picture has come, fallen apart and been turned away
        const std::string picture = Piece("/Picture").Require<Sprite>().picture->name();
        pictures.insert(picture);
        for (const char* piece : kPieces) EXPECT_GT(TapsToGo(piece), 0) << piece;
        app.TakeSounds();
        for (const char* piece : kPieces) {
            SCOPED_TRACE(piece);
            const Vec2 at = app.Find(piece).rect.center();
            for (int taps = TapsToGo(piece); taps > 0; --taps) {
                app.Tap(at);
                // Were this tap counted, a second "turn" would be heard and the piece would go
                // past upright.
                app.Tap(at);  // during the turn: nothing
                EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{"turn"});
                app.Wait(0.6);
            }
            EXPECT_EQ(TapsToGo(piece), 0);
            EXPECT_THAT(app.TakeSounds(), Contains("put-in-place"));
            // The last piece is left out because setting it upright finishes the picture, and the
            // sounds that follow would break the check for silence.
            if (piece != kPieces[3]) {
                app.Tap(at);  // upright: it stays so
                app.Wait(0.6);
                EXPECT_THAT(app.TakeSounds(), IsEmpty());
            }
        }
        app.Wait(1.2);
        std::vector<std::string> heard = app.TakeSounds();
        EXPECT_THAT(heard, Contains("sparkle"));
        app.Wait(5);  // the reward plays, and the picture leaves
        // Taking the sounds also clears them, so both batches are joined before the reward's
        // sounds are looked for; they may fall in either one.
        std::ranges::copy(app.TakeSounds(), std::back_inserter(heard));
        // The reward's own moments, sounded by its skeleton.
        for (const char* sound : kRewardSounds.at(picture)) EXPECT_THAT(heard, Contains(sound)) << picture;
    }
    EXPECT_EQ(pictures.size(), 4u);
    EXPECT_TRUE(app.WaitUntil([] { return World::Get().Find("/Frame/Overlay/EndGamePopup")->active(); }, 2));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game18Test, APictureIsCutIntoItsFourQuartersDroppingAnOddColumn) {
    Stage stage(SceneFile());
    // Each quarter of a 1001 x 600 picture has its own colour; the last column is another still.
    Bitmap bitmap{1001, 600, std::vector<uint32_t>(1001 * 600)};
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 1001; ++x) {
            const bool top = y < 300, right = x >= 500;
            // Pixels are stored row by row with row 0 at the top. Columns 0 to 499 are left and
            // 500 to 999 right; column 1000 is what remains when 1001 is halved to 500.
            bitmap.pixels[y * 1001 + x] = x == 1000 ? 0xff000000
                                          : top     ? (right ? 0xffff0000 : 0xff00ff00)
                                                    : (right ? 0xff0000ff : 0xffffffff);
        }
    }
    auto picture = Picture::Create(Texture::Create(std::move(bitmap)));
    stage.Get<Game18Controller>("/Game").DivideAndAssignTextures(*picture);
    const std::pair<const char*, uint32_t> expected[] = {
        {kPieces[0], 0xffffffff}, {kPieces[1], 0xff00ff00}, {kPieces[2], 0xff0000ff}, {kPieces[3], 0xffff0000}};
    for (const auto& [piece, colour] : expected) {
        SCOPED_TRACE(piece);
        const Texture& quarter = *Piece(piece).Require<Sprite>().picture->texture();
        EXPECT_EQ(quarter.width(), 500);
        EXPECT_EQ(quarter.height(), 300);
        // Looking at every pixel catches a cut that is off by one column or flipped. The assertion
        // stops at the first mismatch instead of reporting up to 150000 of them.
        for (const uint32_t pixel : quarter.bitmap().pixels) ASSERT_EQ(pixel, colour);
    }
}

TEST(Game18Test, SceneDataThatBreaksTheGamesNeedsIsRefused) {
    drag_play::ExpectRefusedAtLoad(
        "Game18", {
                      {"puzzles: [/Pieces/LowerLeft, /Pieces/UpperLeft, /Pieces/LowerRight, /Pieces/UpperRight]",
                       "puzzles: [/Pieces/LowerLeft, /Pieces/UpperLeft, /Pieces/LowerRight]", "needs 4 pieces"},
                      {"joySounds: [orvel-joy, tilly-giggle, success, magic]",
                       "joySounds: [orvel-joy, tilly-giggle, success]", "a cheer for each of its 4 pictures"},
                      {"skeleton: Game18/reward-rocket, pictures: {picture: Game18/rocket}",
                       "skeleton: actor, pictures: {body: Game18/rocket}", "animation"},
                  });
}

}  // namespace
