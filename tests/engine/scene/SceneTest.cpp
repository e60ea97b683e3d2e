/*
 * Loads scenes from YAML text and files and checks what the world makes of them: callbacks,
 * references, templates, copies, scene changes and error messages. Probe is the main tool: its
 * callbacks write to the shared log calls, which the tests compare in order and empty with
 * TakeCalls. Destroying objects and loading scenes by name take effect while a frame runs, so a
 * test steps the stage before it looks at the result. Errors inside a frame or an event are
 * gathered as faults, while Stage::Open throws them directly.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneEvent.h"
#include "engine/scene/SettingsAsset.h"
#include "engine/scene/Template.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

Global<std::vector<std::string>> calls;

// Empties the log as well, so tests also call it to drop the calls of loading before the part they
// check.
std::vector<std::string> TakeCalls() {
    return std::exchange(*calls, {});
}

struct Probe : Component {
    // Scene data can set only what is named here, and error messages offer these names in this
    // order. everyFrame is left out and can be set from code alone.
    static void Describe(Fields<Probe>& fields) {
        fields.Add("note", &Probe::note);
        fields.Add("other", &Probe::other);
        fields.Add("fired", &Probe::fired);
        fields.Add("spare", &Probe::spare);
        fields.Action("Say", &Probe::Say);
    }
    void Say(const std::string& word) { calls->push_back(note + " " + word); }
    // Lets a scene be refused for a value that is well formed but unfit; the loader puts the place
    // and the object's path before this text.
    void Check() const override {
        if (note == "unfit") throw std::runtime_error("needs a better note");
    }
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnFrame(float) override {
        // Calling an empty std::function would throw, and most probes have none set.
        if (everyFrame) everyFrame();
    }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

    std::string note;
    Ref<Probe> other;
    SceneEvent<std::string> fired;
    std::shared_ptr<Template> spare;
    std::function<void()> everyFrame;
};
ENGINE_COMPONENT(Probe, "Probe");

TEST(Scene, LifecycleFollowsFileOrderAndActivity) {
    Stage stage(
        "[{name: A, Probe: {note: a}}, {name: B, active: false, Probe: {note: b}},"
        " {name: C, Probe: {note: c, enabled: false}}]");
    stage.Frames(2);
    // B is inactive and hears nothing. C is disabled, so it is created but neither enabled nor
    // started. A starts only after C has been created.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "c create", "a start"));

    stage.Find("/B").SetActive(true);
    const Ref<Probe> first = stage.Get<Probe>("A");
    // The object lives on until the coming frame, so the reference still holds just after this.
    // Once it is gone, using the reference throws instead of reaching freed memory.
    first->object().Destroy();
    EXPECT_TRUE(first);
    stage.Frames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b create", "b enable", "b start", "a disable", "a destroy"));
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Say("late"), std::runtime_error);
}

TEST(Scene, BadDataNamesItsPlaceAndLeavesTheSceneAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"Probe: {nite: x}", "Bad.yaml:2: unknown field 'nite' (choices: note, other, fired, spare)"},
        {"Prone: {}", "Bad.yaml:2: unknown component 'Prone'"},
        {"Probe: {other: /Nobody}", "Bad.yaml:2: unknown object '/Nobody' (choices: A)"},
        {"Probe: {other: '#Second'}", "Bad.yaml:2: unknown or unfitting component"},
        {"Probe: {fired: [{target: ., action: Sing}]}", "Bad.yaml:2: unknown action 'Sing' (choices: SetActive, Say)"},
        {"Probe: {note: unfit}", "Bad.yaml:2: /A#Probe: needs a better note"},
        {"Probe: {spare: nowhere}", "Bad.yaml:2: unknown asset 'nowhere'"},
        {"at: [1, two]", "Bad.yaml:2: expected a number"},
        {"sise: 3", "Bad.yaml:2: unknown key 'sise'"},
        {"use: templates/test-cycle", "test-cycle.yaml:3: template 'templates/test-cycle' uses itself"},
        {"use: templates/test-pair", "Bad.yaml:2: 'templates/test-pair' needs 'word'"},
        {"use: ../outside", "Bad.yaml:2: unknown template"},
        {"children: &loop [*loop]", "too deeply nested"},
    };
    Stage stage("[{name: Old}]");
    for (const auto& [line, message] : cases) {
        // Each case becomes the second line of the text, hence the 2 in most messages. The
        // template that uses itself is reported at its own file and line.
        EXPECT_THAT([&] { stage.Open("- name: A\n  " + line, "Bad"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    for (const char* name : {"TestBroken", "Missing"}) {
        // The load is only requested here, so its failure turns up as a fault of the next frame.
        World::Get().LoadScene(name);
        stage.Frames();
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(name)));
    }
    EXPECT_EQ(World::Get().activeScene(), "Test");
    EXPECT_TRUE(World::Get().Find("Old"));
    // Not one Probe of the refused scenes got as far as OnCreate, not even the one that Check
    // turned down.
    EXPECT_TRUE(calls->empty());
}

TEST(Scene, AReferenceThatTwoComponentsWouldAnswerMustNameOne) {
    Stage stage("[{name: Old}]");
    World::Get().LoadScene("TestAmbiguous");
    stage.Frames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("scenes/TestAmbiguous.yaml:7: 'Pair' fits more than one component "
                                                    "of /Pair (choices: left, right)")));
    EXPECT_TRUE(World::Get().Find("Old"));

    // So does a listener whose action two of them list; a tag or a type after '#' settles either.
    EXPECT_THAT([&] { stage.Open("- {name: A, Probe#x: {fired: [{target: ., action: Say}]}, Probe#y: {}}", "Bad"); },
                testing::ThrowsMessage<DataError>(HasSubstr("Bad.yaml:1: '.' fits more than one component of /A")));
    // The tag after '#' picks one of the two probes on Pair. Asker has a single Probe, so Plain
    // can name the object alone.
    stage.Open(R"(
- {name: Pair, Probe#left: {note: left}, Probe#right: {note: right}, AudioSource: {}}
- {name: Asker, Probe: {other: "Pair#right", fired: [{target: "Pair#left", action: Say}]}}
- {name: Plain, Probe: {other: Asker}}
)");
    EXPECT_EQ(stage.Get<Probe>("Asker").other->note, "right");
    // Compares addresses, so it proves that the very component was found.
    EXPECT_EQ(stage.Get<Probe>("Plain").other.get(), &stage.Get<Probe>("Asker"));
    TakeCalls();
    stage.Get<Probe>("Asker").fired.Raise("hi");
    EXPECT_THAT(TakeCalls(), ElementsAre("left hi"));
}

TEST(Scene, TemplateReferencesStartWhereTheyWereWritten) {
    Stage stage(R"(
- {name: Outer, Probe: }
- {use: templates/test-pair, name: One, with: {word: hi, friend: .}}
- use: templates/test-pair
  name: Two
  with: {word: ho, friend: Outer}
  override: {Inner: {at: [1, 2], Probe: {note: changed}}}
)");
    EXPECT_EQ(stage.Get<Probe>("One").note, "hi!");
    EXPECT_EQ(stage.Get<Probe>("Two").other->object().Path(), "/Two/Inner");
    // The friend '.' was written on One, so it means One, although the template uses it on Inner.
    // In the same way 'Outer' is looked up from where Two stands.
    EXPECT_EQ(stage.Get<Probe>("/One/Inner").other->object().Path(), "/One");
    EXPECT_EQ(stage.Get<Probe>("/Two/Inner").other->object().Path(), "/Outer");
    EXPECT_EQ(stage.Get<Probe>("/Two/Inner").note, "changed");
    EXPECT_EQ(stage.Find("/Two/Inner").position(), Vec3(1, 2, 0));
}

TEST(Scene, ACopyKeepsInnerReferencesInsideItself) {
    Stage stage(R"(
- {name: Outer, Probe: {note: outer}}
- name: Tree
  Probe:
    other: Leaf
    fired: [{target: Leaf, action: Say}, {target: Outer, action: Say, value: fixed}]
  children: [{name: Leaf, Probe: {note: leaf, other: Outer}}]
)");
    // The reference to Leaf lay inside the tree and now leads to the copied Leaf. The one to Outer
    // led out of the tree and stays as it was.
    Probe& copy = stage.Find("Tree").Copy().Require<Probe>();
    EXPECT_EQ(copy.other->object().parent(), &copy.object());
    EXPECT_EQ(copy.other->other.get(), &stage.Get<Probe>("Outer"));
    // The new note tells the copied Leaf from the first one in the log.
    copy.other->note = "twin";
    TakeCalls();
    // An action without a value gets the raised one, while a value written in the scene wins over
    // it.
    copy.fired.Raise("passed");
    EXPECT_TRUE(World::Get().Send("Outer", "Say", "sent"));
    EXPECT_THAT(TakeCalls(), ElementsAre("twin passed", "outer fixed", "outer sent"));
}

TEST(Scene, LoadingFromACallbackKeepsOnlyPersistentObjects) {
    Stage stage("[{name: Kept, Probe: }, {name: Lost, Probe: }]");
    stage.Find("Kept").KeepAcrossScenes();
    // The request comes while objects are being run through their frame, so the change has to wait
    // until that is over. The second frame gives it time to finish.
    stage.Get<Probe>("Lost").everyFrame = [] { World::Get().LoadScene("TestProbe"); };
    stage.Frames(2);
    EXPECT_EQ(World::Get().activeScene(), "TestProbe");
    EXPECT_TRUE(World::Get().Find("Kept") && World::Get().Find("Arrived"));
    EXPECT_FALSE(World::Get().Find("Lost"));
}

TEST(Scene, AnAdditiveSceneCanUnloadItself) {
    Stage stage("[{name: Base}]");
    World::Get().LoadScene("TestProbe", LoadMode::Additive);
    stage.Frames();
    stage.Get<Probe>("Arrived").everyFrame = [] { World::Get().UnloadScene("TestProbe"); };
    stage.Frames(2);
    EXPECT_FALSE(World::Get().Find("Arrived"));
    EXPECT_TRUE(World::Get().Find("Base"));
    // Adding a scene did not make it the active one, so unloading it leaves Test in that place.
    EXPECT_EQ(World::Get().activeScene(), "Test");
}

TEST(Scene, AnErrorCostsOneCallbackAndADeadOwnerHearsNothing) {
    Stage stage("[{name: A, Probe: {note: a}}, {name: B, Probe: {note: b}}]");
    Probe& first = stage.Get<Probe>("A");
    Probe& second = stage.Get<Probe>("B");
    Event<> event;
    // The first listener fails after destroying its own object. The second must still be called,
    // and the fault carries the path of the failed owner.
    event.Subscribe(first, [&] {
        first.object().Destroy();
        throw std::runtime_error("ouch");
    });
    event.Subscribe(second, [&] { second.Say("heard"); });
    event.Raise();
    EXPECT_THAT(TakeFaults(), ElementsAre("/A#Probe: ouch"));
    EXPECT_EQ(calls->back(), "b heard");
    // The frame completes the destruction; after it the event must skip the listener, whose
    // captured reference no longer leads to a living object.
    stage.Frames();
    TakeCalls();
    event.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("b heard"));
}

TEST(Scene, AnchorsAndReparentingKeepPlaces) {
    Stage stage(R"(
- name: Panel
  size: [200, 100]
  children: [{name: Corner, anchor: [1, 1], at: [-10, -10]}, {name: Inset, anchor: fill, size: -20}]
- {name: Turned, at: [5, 5], turn: 90, scale: 2}
)");
    Object& corner = stage.Find("Corner");
    // Filling takes the panel's 200 by 100 and adds the size of -20 to each side, which leaves 180
    // by 80.
    EXPECT_EQ(stage.Find("Inset").size(), Vec2(180, 80));
    corner.SetParent(&stage.Find("Turned"));
    // The panel's upper right corner is at (100, 50), and the offset of -10 each way gives (90,
    // 40). The new parent is turned and scaled, so the local values have to change for place,
    // scale and angle in the world to stay.
    EXPECT_LT(glm::distance(corner.position(), Vec3(90, 40, 0)), 1e-3);
    EXPECT_EQ(corner.worldScale(), Vec2(1));
    EXPECT_EQ(corner.worldAngle(), 0);
}

// The default differs from the value in TestMood, so reading Merry proves that the file was
// loaded.
struct MoodSettings : SettingsAsset<MoodSettings> {
    enum class Mood { Calm, Merry };
    static void Describe(Fields<MoodSettings>& fields) { fields.Add("mood", &MoodSettings::mood); }
    Mood mood = Mood::Calm;
};

TEST(Scene, SettingsAssetsAreSharedUntilUnused) {
    Stage stage;
    // The returned pointer dies with this statement, so the weak one stays valid only if the
    // engine holds the asset too.
    const std::weak_ptr<MoodSettings> settings = MoodSettings::Load("TestMood");
    EXPECT_EQ(settings.lock()->mood, MoodSettings::Mood::Merry);
    EXPECT_EQ(settings.lock(), MoodSettings::Load("TestMood"));
    // Opening another scene is the moment when assets that nobody uses are let go.
    stage.Open("[]");
    EXPECT_TRUE(settings.expired());
}

}  // namespace
