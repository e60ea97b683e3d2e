/*
 * Plays the Game26 shop: waits until a product can be paid for, reads the price from the till,
 * taps coins and checks the sale. Prices and coins are read from what the scene shows and then
 * compared with the controller, so a till that disagrees with the product is noticed.
 * WaitUntilPayable must succeed before each payment, because a product that has appeared is not
 * yet ready for its coin. Other tests cover a shopkeeper without reactions, a coin held during a
 * sale, places by screen ratio, leaving the game and faulty scene data.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "games/DragPlay.h"
#include "games/Game26/CoinHandler.h"
#include "games/Game26/Game26Controller.h"
#include "games/Game26/ShopScreen.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

Quillo::Game26Controller& Shop() {
    return World::Get().Find("/Game")->Require<Quillo::Game26Controller>();
}

/// The price the till shows, 0 while it shows none.
int PriceShown() {
    // A picture counts only when it is active and almost fully opaque, so a price still fading in
    // or out reads as 0.
    for (int price = 1; price <= 4; ++price) {
        const Object& picture = *World::Get().Find(fmt::format("/Till/Price{}", price));
        if (picture.active() && picture.Require<Sprite>().color.a > 0.99f) return price;
    }
    return 0;
}

std::string CoinOf(int value) {
    return fmt::format("/Shelf/Coin{}", value);
}

// The picture's name also tells whether the coin is down: "coin-2" at rest, "coin-2-pressed" under
// a finger.
std::string CoinPicture(int value) {
    return World::Get().Find(CoinOf(value))->Require<Sprite>().picture->name();
}

/// Waits until the product stands on the counter and the paw has let go of it: from then on the right coin pays.
bool WaitUntilPayable(drive::Driver& app) {
    // Gives up after 20 s and returns false, so callers wrap it in ASSERT_TRUE before they read
    // the price or the product.
    return app.WaitUntil(
        [] {
            // The pointer is tested before its use, since there may be no active product. The
            // parent's name shows that the product has been put down, and the paw below -2 that it
            // has withdrawn.
            const Quillo::PurchasableProduct* product = Shop().GetActiveProduct();
            return PriceShown() > 0 && product && product->object().parent()->name == "ProductHolder" &&
                   World::Get().Find("/Paw")->position().y < -2;
        },
        20);
}

size_t CoinsInFlight() {
    // Flying coins are recognised by their object's name alone, among all sprites in the world.
    return std::ranges::count_if(World::Get().FindAll<Sprite>(),
                                 [](const Sprite* each) { return each->object().name == "FlyingCoin"; });
}

// The shopkeeper's cheer and head-shake are only its look: one that has neither still sells without a fault.
TEST(Game26Test, AShopkeeperWithoutReactionsTakesWrongAndRightCoinsWithoutAFault) {
    // Replaces the shopkeeper's skeleton by one supplied here whose only animation is "idle", so
    // there is no clip for either reaction.
    drag_play::Altered shop("Game26", {{"skeleton: Game26/shopkeeper,", "skeleton: Test26/plain,"}},
                            {{"skeletons/Test26/plain.yaml", R"(
bones:
  body: {}
slots:
  body: {bone: body, picture: Game26/paw, at: [0, 90], size: 200}
animations:
  idle:
    length: 2.6
    body.scale: {wave: -0.012 0.025}
)"}});
    drive::Driver& app = *shop.app;
    ASSERT_TRUE(WaitUntilPayable(app));
    const int price = PriceShown();
    app.TakeSounds();
    // The next value up, with 4 wrapping to 1, so it is a coin that exists and never the right
    // one.
    app.Tap(app.Find(CoinOf(price % 4 + 1)).rect.center());
    app.Wait(0.5);
    app.Tap(app.Find(CoinOf(price)).rect.center());
    app.Wait(2);
    EXPECT_THAT(app.TakeSounds(), Contains("wrong"));
    // The sold product must have left the counter; if another is active by now, it has not been
    // put down yet.
    EXPECT_NE(Shop().GetActiveProduct()->object().parent()->name, "ProductHolder");
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game26Test, OnlyTheCoinOfThePricePaysAndTenProductsAreSoldOneAfterAnother) {
    drive::Driver app({.scene = "Game26"});
    // Collects names, so ten entries at the end prove that no product was sold twice.
    std::set<std::string> sold;
    // Counts from 1, because Iteration() already says 1 while the first product is on the counter.
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(WaitUntilPayable(app));
        const int price = PriceShown();
        const Quillo::PurchasableProduct* product = Shop().GetActiveProduct();
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->GetCost(), price);
        sold.insert(product->object().name);
        EXPECT_EQ(Shop().Iteration(), round);
        // Clears the sounds of the handing over, so that the exact comparison below hears only the
        // wrong coin.
        app.TakeSounds();

        // A coin of another value is answered and changes nothing.
        const int wrong = price % 4 + 1;
        app.Tap(app.Find(CoinOf(wrong)).rect.center());
        EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{"wrong"});
        app.Wait(1);
        EXPECT_EQ(PriceShown(), price);
        // Compared by address: the very same product must still be waiting, not just one of equal
        // price.
        EXPECT_EQ(Shop().GetActiveProduct(), product);
        EXPECT_EQ(Shop().Iteration(), round);

        // The coin of the price pays: the till rings, as many coins as the price fly in, and a check comes up.
        app.Tap(app.Find(CoinOf(price)).rect.center());
        const std::vector<std::string> sounds = app.TakeSounds();
        EXPECT_THAT(sounds, Contains("Game26/coin-tap"));
        EXPECT_THAT(sounds, Contains("Game26/till"));
        // A cake must bring its extra sound exactly once, and for other products the count must
        // not be one.
        EXPECT_EQ(product->IsCake(), std::ranges::count(sounds, "Game26/cake") == 1);
        // The coins are counted soon after the tap, once they have been made and before they have
        // landed: a price of 3 must show three.
        app.Frames(2);
        EXPECT_EQ(CoinsInFlight(), static_cast<size_t>(price));
        app.Wait(0.4);
        EXPECT_TRUE(World::Get().Find("/Till/Check")->active());

        // A second right coin before the next product is handed over does nothing.
        app.Tap(app.Find(CoinOf(price)).rect.center());
        // Repeats the right coin, since a wrong one would not show whether a product can be paid
        // for twice.
        EXPECT_THAT(app.TakeSounds(), Not(Contains("Game26/coin-tap")));
        // Though it was ignored, the coin must not be left looking pressed.
        EXPECT_EQ(CoinPicture(price), "coin-" + std::to_string(price));
    }
    EXPECT_EQ(sold.size(), 10u);
    EXPECT_TRUE(app.WaitUntil([] { return World::Get().Find("/Frame/Overlay/EndGamePopup")->active(); }, 5));
    EXPECT_TRUE(Shop().IsGameEnded());
    // The last sale must not push the count past the tenth product.
    EXPECT_EQ(Shop().Iteration(), 10);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game26Test, ACoinLetGoWhileTheShopIsBusyComesUpAgain) {
    drive::Driver app({.scene = "Game26"});
    ASSERT_TRUE(WaitUntilPayable(app));
    const int price = PriceShown();
    const int other = price % 4 + 1;

    // A finger holds another coin down while the right one pays. The touch input lets go of one coin before it
    // presses the next, so the right coin hears its release straight from here.
    app.Down(0, app.Find(CoinOf(other)).rect.center());
    EXPECT_EQ(CoinPicture(other), fmt::format("coin-{}-pressed", other));
    // Calls the coin's release handler directly, which makes the sale while finger 0 still holds
    // the other coin.
    World::Get().Find(CoinOf(price))->Require<Quillo::CoinHandler>().OnColliderUp();
    // The shop must be busy at this point, or the release below would be an ordinary wrong answer
    // and prove nothing about the busy case.
    EXPECT_TRUE(Shop().GetIterationChangeBool());
    app.Up(0);
    app.Wait(0.3);
    // The coin's look and size must be restored even though its release was not taken as a
    // payment.
    EXPECT_EQ(CoinPicture(other), fmt::format("coin-{}", other));
    EXPECT_FLOAT_EQ(World::Get().Find(CoinOf(other))->scale.x, 1);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game26Test, ThingsStandWhereTheScreenShapeWantsThem) {
    // The four places differ only in x, so the number that comes back names the place chosen. 1.78
    // already takes the fourth while 1.775 still takes the third; 1.325 takes the second and 1.25
    // the first.
    const Quillo::ShopPlaces places{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    const std::pair<float, float> cases[] = {{2400.f / 1080, 4}, {1.78f, 4},   {1.775f, 3}, {1.6f, 3},
                                             {1.55f, 3},         {4.f / 3, 2}, {1.325f, 2}, {1.25f, 1}};
    for (const auto& [ratio, expected] : cases) {
        EXPECT_EQ(Quillo::PlaceForRatio(places, ratio).x, expected) << ratio;
    }
}

TEST(Game26Test, LeavingInMidRoundSilencesTheTune) {
    drive::Driver app({.scene = "Game26"});
    ASSERT_TRUE(WaitUntilPayable(app));
    // Pays first, so that the game is left in the middle of a sale.
    app.Tap(app.Find(CoinOf(PriceShown())).rect.center());
    EXPECT_THAT(Mixer::Get().Playing(), Contains("music/Game26"));
    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return app.scene() == "MainMenu"; }, 10));
    // Lets the music die away after the menu has come up.
    app.Wait(1.5);
    EXPECT_THAT(Mixer::Get().Playing(), Not(Contains("music/Game26")));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST(Game26Test, SceneDataThatBreaksTheShopsNeedsIsRefused) {
    // Just the end of the product list; replacing it drops the last product and leaves the rest of
    // the list untouched.
    const std::string products = "Products/Shortcake, Products/BirthdayCake]";
    const std::string coins = "coinButtons: [/Shelf/Coin1, /Shelf/Coin2, /Shelf/Coin3, /Shelf/Coin4]";
    const std::string prices = "coinsOnMachine: [/Till/Price1, /Till/Price2, /Till/Price3, /Till/Price4]";
    // Each entry gives the text to find, its replacement and a part of the expected message.
    // Cutting the fourth coin or the fourth price picture fails because a product of that price
    // could no longer be paid for or shown.
    drag_play::ExpectRefusedAtLoad(
        "Game26",
        {
            {products, "Products/Shortcake]", "at least 10 products"},
            {coins, "coinButtons: [/Shelf/Coin1, /Shelf/Coin2, /Shelf/Coin3]", "no coin on the shelf is worth that"},
            {prices, "coinsOnMachine: [/Till/Price1, /Till/Price2, /Till/Price3]", "no price picture"},
            {"    pathValues: [[2.5, 3.6], [-1.5, 3.9], [-3.6, 0.6]]", "    pathValues: []", "need a path"},
        });
}

}  // namespace
