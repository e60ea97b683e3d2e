/*
 * Drives a dropdown made from its template with simulated fingers and direct calls, and checks the
 * list, the caption, the value and the change notices. The fixture builds the scene and runs a
 * frame before each test. Taps go to the centres of objects as they lie on screen, so the list
 * must be open, and its rows laid out, before a row can be aimed at. Values are indices from 0, so
 * the starting value 1 is "Option 2".
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Stage.h"

namespace engine {
namespace {

std::string Scene(const std::string& at, int options) {
    std::string list;
    // For two options this gives "{text: Option 1}, {text: Option 2}". The doubled braces here and
    // in the scene below are fmt's way of writing a single one.
    for (int i = 1; i <= options; ++i) list += fmt::format("{}{{text: Option {}}}", i > 1 ? ", " : "", i);
    return fmt::format(R"(
- {{name: EventSystem, EventSystem: {{}}, PointerInputModule: {{}}}}
- name: Canvas
  Canvas: {{}}
  GraphicRaycaster: {{}}
  children:
    - use: templates/dropdown
      name: Language
      at: {}
      with: {{options: [{}], value: 1}})",
                       at, list);
}

struct Choosing : testing::Test {
    explicit Choosing(const std::string& at = "[0, 0]", int options = 3) : stage(Scene(at, options)) {
        stage.Frames(1);
    }

    // Uses the middle of the rectangle and not the origin, which lies elsewhere when the pivot is
    // not central.
    static Vec2 CentreOf(const Object& object) {
        return (DrawScope::Of(object).worldToScreen * object.ToWorld()) * object.rect().center();
    }
    // A frame passes between press and release, so that each is handled in a frame of its own, as
    // with a real finger.
    void Tap(Vec2 at) {
        input.FingerDown(1, at);
        stage.Frames(1);
        input.FingerUp(1);
        stage.Frames(2);
    }
    /// The rows of the open list, in order.
    std::vector<Object*> Rows() const {
        std::vector<Object*> rows;
        for (const auto& child : stage.Find("Language").Find("List/Viewport/Content")->children()) {
            if (child->active()) rows.push_back(child.get());
        }
        return rows;
    }
    std::string Caption() const { return stage.Find("Language").Find("Caption")->Require<Text>().text; }

    // Must stay above `dropdown`, which is looked up in it when the members are initialised.
    Stage stage;
    Input& input = Input::Get();
    Dropdown& dropdown = stage.Get<Dropdown>("Language");
};

TEST_F(Choosing, ATapOpensTheListAndATapOnARowChoosesItAndClosesIt) {
    EXPECT_EQ(Caption(), "Option 2");
    std::vector<std::pair<int, std::string>> told;
    // Notes the caption at the moment of the notice, which proves that the caption was updated
    // before the subscribers were told.
    dropdown.ValueChanged.Subscribe(&dropdown, [&](int value) { told.emplace_back(value, Caption()); });

    Tap(CentreOf(dropdown.object()));
    ASSERT_TRUE(dropdown.IsShown());
    const std::vector<Object*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]->Find("Label")->Require<Text>().text, fmt::format("Option {}", i + 1));
        EXPECT_EQ(rows[i]->Find("Check")->activeSelf(), i == 1) << "the chosen row is ticked";
    }
    EXPECT_LT(CentreOf(*rows[0]).y, CentreOf(dropdown.object()).y) << "below the field";
    EXPECT_GT(CentreOf(*rows[0]).y, CentreOf(*rows[2]).y) << "top down";

    Tap(CentreOf(*rows[2]));
    EXPECT_FALSE(dropdown.IsShown());
    EXPECT_FALSE(stage.Find("Language").Find("List")->activeSelf());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(told, (std::vector<std::pair<int, std::string>>{{2, "Option 3"}})) << "the caption changes first";
    // The list is switched off at once, but its rows are only checked after another frame. The
    // pointers in `rows` are not used beyond this point.
    stage.Frames(1);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(Choosing, ATapBesideTheOpenListClosesItAndChangesNothing) {
    int told = 0;
    dropdown.ValueChanged.Subscribe(&dropdown, [&](int) { ++told; });
    Tap(CentreOf(dropdown.object()));
    ASSERT_TRUE(dropdown.IsShown());
    // A pixel away from both field and list. The tap must only close the list: value and count of
    // notices stay as they were.
    Tap({100, 1000});
    EXPECT_FALSE(dropdown.IsShown());
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(told, 0);
    Tap(CentreOf(dropdown.object()));
    EXPECT_TRUE(dropdown.IsShown()) << "and it opens again";
}

TEST_F(Choosing, OptionsAreReplacedInCodeAndTheValueStaysAmongThem) {
    int told = 0;
    dropdown.ValueChanged.Subscribe(&dropdown, [&](int) { ++told; });
    dropdown.ClearOptions();
    EXPECT_EQ(Caption(), "");
    dropdown.AddOptions(std::vector<std::string>{"English", "Deutsch"});
    EXPECT_EQ(Caption(), "English");
    // 7 is past the end of two options and is brought back to the last, index 1. That is the one
    // change that is told; the repeated SetValue(1) and SetValueWithoutNotify add nothing to the
    // count.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(Caption(), "Deutsch");
    dropdown.SetValue(1);
    EXPECT_EQ(told, 1) << "choosing the chosen one again tells nothing";
    dropdown.SetValueWithoutNotify(0);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Caption(), "English");

    dropdown.Show();
    stage.Frames(1);
    EXPECT_EQ(Rows().size(), 2u);
    dropdown.object().SetActive(false);
    EXPECT_FALSE(dropdown.IsShown()) << "hidden with its field";
}

struct ChoosingNearTheBottom : Choosing {
    // Puts the field close to the lower edge, where twelve rows have no room beneath it.
    ChoosingNearTheBottom() : Choosing("[0, -440]", 12) {}
};

TEST_F(ChoosingNearTheBottom, ALongListOpensAboveAndScrollsToTheChosenRow) {
    Tap(CentreOf(dropdown.object()));
    ASSERT_TRUE(dropdown.IsShown());
    const Object& list = *stage.Find("Language").Find("List");
    EXPECT_GT(CentreOf(list).y, CentreOf(dropdown.object()).y) << "above the field";
    EXPECT_FLOAT_EQ(list.size().y, 560) << "no taller than it was made";
    // The scene's canvas sets no order, so a positive one brings the list in front of it.
    EXPECT_GT(list.GetAbove<Canvas>()->sortingOrder, 0);

    const auto& scroll = list.Require<ScrollView>();
    // The position runs from 1 at the top to 0 at the bottom. Row 1 of rows 0 to 11 is one
    // eleventh of the way down: 1 - 1/11 = 0.909.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 1 / 11.f, 0.01f);
    // The rows scroll under a finger, and a drag is no choice.
    const Vec2 middle = CentreOf(list);
    input.FingerDown(1, middle);
    stage.Frames(1);
    for (int step = 1; step <= 5; ++step) {
        // Five steps of 40 pixels move the finger up by 200, and the rows follow it towards the
        // end of the list. The release happens over a row, yet the value must stay 1.
        input.FingerMove(1, middle + Vec2(0, 40.f * static_cast<float>(step)));
        stage.Frames(1);
    }
    input.FingerUp(1);
    stage.Wait(1);
    EXPECT_TRUE(dropdown.IsShown());
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 0.8f);
}

}  // namespace
}  // namespace engine
