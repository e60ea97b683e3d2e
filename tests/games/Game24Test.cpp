/*
 * Plays Game24 by its three cards and checks that only the card with the asked animal wins, that
 * calls are not doubled and that faulty scene data is refused. The asked animal is read from the
 * controller and the cards from their AnimalChooser, so the tests hold whatever order the animals
 * and cards come in. Fixed waits carry each test past the reveal, the wobble and the change of
 * rounds. Sounds are collected between TakeSounds calls, so where that call stands decides which
 * taps a check covers.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"
#include "games/Game24/Game24Controller.h"

using namespace engine;
using Quillo::AnimalChooser;
using Quillo::AnimalsType;
using Quillo::Game24Controller;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

const char* const kCards[] = {"/Shelf/Panel/Left", "/Shelf/Panel/Middle", "/Shelf/Panel/Right"};

Game24Controller& Game() {
    return World::Get().Find("/Game")->Require<Game24Controller>();
}

// Builds the clip's name from the enum's by lowering its first letter: Goat becomes
// "animals/goat".
std::string CallOf(AnimalsType type) {
    std::string name = EnumName(type);
    name[0] = static_cast<char>(std::tolower(name[0]));
    return "animals/" + name;
}

AnimalsType ShownOn(const char* card) {
    return World::Get().Find(card)->Require<AnimalChooser>().GetAnimalType();
}

TEST(Game24Test, OnlyTheAnimalOfTheSilhouetteWinsARoundAndEachAnimalComesOnce) {
    drive::Driver app({.scene = "Game24"});
    std::set<AnimalsType> shown;
    // Six rounds, one for each entry of animalsToShow in the scene data.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        app.Wait(1.5);  // the silhouette and the shelf are in
        const AnimalsType asked = Game().GetActiveAnimal()->GetAnimalsType();
        EXPECT_THAT(app.TakeSounds(), Contains(CallOf(asked)));
        // insert reports false in second for an animal that was asked before, so a repeat fails
        // here.
        EXPECT_TRUE(shown.insert(asked).second);

        std::vector<const char*> wrong;
        const char* right = nullptr;
        // The conditional yields a place to write to: right for the matching card, or a fresh
        // element of wrong for the others, and the card is then assigned to it. Two matching cards
        // would leave wrong with one element and fail the size check below.
        for (const char* card : kCards) (ShownOn(card) == asked ? right : wrong.emplace_back(card)) = card;
        ASSERT_TRUE(right);
        ASSERT_EQ(wrong.size(), 2u);
        EXPECT_NE(ShownOn(wrong[0]), ShownOn(wrong[1]));

        // A wrong card wobbles with a gentle sound, ignores presses while it wobbles, and the round stays.
        app.Tap(app.Find(wrong[0]).rect.center());
        app.Tap(app.Find(wrong[0]).rect.center());
        // Two taps, one sound: the second fell into the wobble and was ignored.
        EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{"wrong"});
        app.Wait(1);
        EXPECT_EQ(Game().GetActiveAnimal()->GetAnimalsType(), asked);
        EXPECT_FLOAT_EQ(Game().GetActiveAnimal()->animalSprite->color.a, 1);

        app.Tap(app.Find(right).rect.center());
        app.Wait(0.3);
        // The other wrong card is used because it has not been tapped this round, so its silence
        // comes from the round being won and not from a wobble.
        app.Tap(app.Find(wrong[1]).rect.center());  // too late: the round is won
        app.Wait(0.7);
        const auto sounds = app.TakeSounds();
        EXPECT_THAT(sounds, Contains("correct"));
        EXPECT_THAT(sounds, Not(Contains("wrong")));
        // The winning call is asked of every animal but the duck, for which this check neither
        // demands nor forbids it.
        if (asked != AnimalsType::Duck) EXPECT_THAT(sounds, Contains(CallOf(asked)));
        app.Wait(2.5);  // the animal shrinks away and the next one comes
    }
    EXPECT_TRUE(app.WaitUntil([] { return World::Get().Find("/Frame/Overlay/EndGamePopup")->active(); }, 2));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game24Test, TheAnimalRepeatsItsCallWhenTappedButNotOverItself) {
    drive::Driver app({.scene = "Game24"});
    app.Wait(0.8);  // the silhouette has faded in and calls
    const std::string call = CallOf(Game().GetActiveAnimal()->GetAnimalsType());
    EXPECT_THAT(app.TakeSounds(), Contains(call));
    // The place comes from the active animal's own path, so the test works for whichever animal is
    // first.
    const Vec2 animal = app.Find(Game().GetActiveAnimal()->object().Path()).rect.center();
    app.Tap(animal);
    // The call begun at the reveal is still sounding, so a tap must not start another over it.
    EXPECT_THAT(app.TakeSounds(), IsEmpty());

    // Waiting the clip's full length is enough, as part of it has already played. Of the two taps
    // that follow, the first starts the call and the second falls into it.
    app.Wait(Game().GetActiveAnimal()->animalSound->seconds);
    app.Tap(animal);
    app.Tap(animal);
    EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{call});
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game24Test, ARoundWonBeforeItsSilhouetteIsInLeavesNoSilhouetteBehind) {
    drive::Driver app({.scene = "Game24"});
    // Well before the 0.8 s at which the silhouette is in, so the win overtakes the reveal.
    app.Wait(0.2);
    // Kept as a reference to the object itself, so that it can still be inspected after the game
    // has moved on to another animal.
    Quillo::AnimalController& first = *Game().GetActiveAnimal();
    for (const char* card : kCards) {
        if (ShownOn(card) == first.GetAnimalsType()) app.Tap(app.Find(card).rect.center());
    }
    // Forgets the sounds of the tap, so the count of one below covers only what comes after it.
    app.TakeSounds();
    app.Wait(4);
    EXPECT_NE(Game().GetActiveAnimal(), &first);
    EXPECT_FLOAT_EQ(first.animalSprite->color.a, 0);
    // Its call comes once, with its reveal.
    ASSERT_FALSE(first.isDuck);
    EXPECT_THAT(app.TakeSounds(), Contains(CallOf(first.GetAnimalsType())).Times(1));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game24Test, SceneDataThatBreaksTheGamesNeedsIsRefused) {
    const std::string animals =
        "animals: [Animals/Goat, Animals/Bird, Animals/Cow, Animals/Duck, Animals/Monkey, Animals/Dog]";
    const std::string toShow = "animalsToShow: [Goat, Bird, Cow, Duck, Monkey, Dog]";
    const std::string cards = "animalsInShelf: [/Shelf/Panel/Left, /Shelf/Panel/Middle, /Shelf/Panel/Right]";
    // Each entry breaks one rule by replacing a single list. In the last, Dog stays in
    // animalsToShow but is missing from animals, so the two lists no longer agree.
    drag_play::ExpectRefusedAtLoad(
        "Game24", {
                      {animals, "animals: [Animals/Goat, Animals/Bird]", "at least 3 animals"},
                      {cards, "animalsInShelf: [/Shelf/Panel/Left, /Shelf/Panel/Right]", "3 pictures on the shelf"},
                      {toShow, "animalsToShow: [Goat, Bird, Goat]", "Goat is to be shown twice"},
                      {animals, "animals: [Animals/Goat, Animals/Bird, Animals/Cow, Animals/Duck, Animals/Monkey]",
                       "Dog is to be shown, but there is no such animal"},
                  });
}

}  // namespace
