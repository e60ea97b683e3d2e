/*
 * Follows the shared instance of a ComponentSingleton through its life: made on first use or found
 * in a scene, kept or ended when the scene changes, destroyed, and replaced. Keeper appends its
 * hooks to one text, so a single comparison covers their order and also the hooks that must not
 * run. EarlyAsker requests the instance during scene creation, and that leads to a different end
 * for it.
 */
#include <gtest/gtest.h>

#include "core/Helpers/ComponentSingleton.h"
#include "support/Stage.h"

namespace CoreUtils {
namespace {

/// Counts its hooks across all its instances.
class Keeper : public ComponentSingleton<Keeper> {
public:
    static void Describe(engine::Fields<Keeper>& fields) { fields.Add("label", &Keeper::label); }
    // The tests compare this text from its first character, so it has to begin empty in each of
    // them.
    inline static engine::Global<std::string> hooks;
    std::string label = "made in code";

private:
    void OnAwakened() override { *hooks += "awakened " + label + ";"; }
    void OnStarted() override { *hooks += "started " + label + ";"; }
    void OnDestroyed() override { *hooks += "destroyed " + label + ";"; }
};
ENGINE_COMPONENT(Keeper, "Keeper");

/// Asks for the keeper while the scene is still being created.
class EarlyAsker : public engine::Component {
    // OnCreate runs while later objects of the scene are not created yet, so the instance is found
    // before its own creation.
    void OnCreate() override { Keeper::Instance(); }
};
ENGINE_COMPONENT(EarlyAsker, "EarlyAsker");

TEST(ComponentSingleton, MakesOneOnFirstUseAndNoneOnceThatOneIsGone) {
    Stage stage;
    Keeper* keeper = Keeper::Instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->object().name, "__Keeper (Singleton)");
    EXPECT_EQ(Keeper::Instance(), keeper);
    stage.Frames(1);
    EXPECT_EQ(*Keeper::hooks, "awakened made in code;started made in code;");
    EXPECT_TRUE(Keeper::IsAwakened() && Keeper::IsStarted() && !Keeper::IsDestroyed());

    stage.Open("[{name: Next}]", "Next");
    EXPECT_EQ(Keeper::Instance(), keeper) << "kept across scene loads";

    keeper->object().Destroy();
    stage.Frames(1);
    EXPECT_TRUE(Keeper::IsDestroyed());
    // After the end, Instance gives null instead of making another, so callers have to expect
    // null.
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(engine::World::Get().FindAll<Keeper>().size(), 0u) << "nothing new is made";
    EXPECT_EQ(*Keeper::hooks, "awakened made in code;started made in code;destroyed made in code;");
}

TEST(ComponentSingleton, ALaterOneRemovesItselfAndOneMadeAfterTheEndTakesOverWithoutHooks) {
    Stage stage("[{name: Home, Keeper: {label: first}}]");
    stage.Frames(1);
    Keeper* first = Keeper::Instance();
    EXPECT_EQ(first->label, "first");

    stage.Open("[{name: Visitor, Keeper: {label: second}}]", "Later");
    stage.Frames(2);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(stage.Find("Visitor").Get<Keeper>(), nullptr) << "its object stays, without it";
    // The second one ran no hook at all, not even the one for being destroyed.
    EXPECT_EQ(*Keeper::hooks, "awakened first;started first;");

    first->object().Destroy();
    // The first is gone before this scene brings the third, so the third is not a duplicate and
    // stays.
    stage.Open("[{name: Newcomer, Keeper: {label: third}}]", "Last");
    stage.Frames(1);
    Keeper* third = Keeper::Instance();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->label, "third");
    stage.Open("[]", "Empty");
    // The newcomer is kept across scene loads like the first, yet the text below shows none of its
    // hooks.
    EXPECT_EQ(Keeper::Instance(), third);
    EXPECT_EQ(*Keeper::hooks, "awakened first;started first;destroyed first;");
}

TEST(ComponentSingleton, OneFoundBeforeItWasCreatedIsRecordedButEndsWithItsScene) {
    // Asker must come before Home, so that it asks before the keeper there is created.
    Stage stage("[{name: Asker, EarlyAsker: {}}, {name: Home, Keeper: {label: scene}}]");
    Keeper* keeper = Keeper::Instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->label, "scene") << "the scene's own, not a new one";
    EXPECT_EQ(engine::World::Get().FindAll<Keeper>().size(), 1u);
    stage.Frames(1);
    EXPECT_EQ(*Keeper::hooks, "awakened scene;started scene;");

    // Unlike in the tests above, the instance goes with its scene, and its destroyed hook does
    // run.
    stage.Open("[]", "Next");
    stage.Frames(1);
    EXPECT_TRUE(Keeper::IsDestroyed());
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(*Keeper::hooks, "awakened scene;started scene;destroyed scene;");
}

}  // namespace
}  // namespace CoreUtils
