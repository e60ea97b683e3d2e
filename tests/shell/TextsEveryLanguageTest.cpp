/*
 * Opens the parental gate and the quit pop-up together in each language of the review prompt's
 * code list, and measures their titles as laid out. It checks the layout, not the wording: no
 * glyph missing from the font, no overflow, and a single line.
 */
#include <gmock/gmock.h>

#include "engine/locale/Localization.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "shell/RateUs/RateUs.h"
#include "support/Stage.h"

using namespace engine;

namespace {

/// What a child or a grown-up may meet before reading anything else: the gate and the question before leaving.
constexpr const char* kScene = R"(
- {name: Camera, Camera: {}}
- use: templates/event-system
- {name: BackKey, EscapeButtonClickHandler: {}}
- {name: Audio, AudioManager: {}, BackgroundMusic: {}}
- use: templates/parental-gate
- use: templates/quit-game-popup
)";

}  // namespace

TEST(TextsInEveryLanguage, TheGateAndTheLeaveQuestionFitTheirBoxesWithEveryGlyph) {
    for (const char* code : RateUsLocalization::kCodes) {
        // A new stage for each language, so no text or layout is left over from the one before.
        Stage stage;
        // Set before the scene opens, so the titles are filled in this language from the start.
        ASSERT_TRUE(Localization::Get().SetLanguageCode(code)) << code;
        stage.Open(kScene);
        stage.Frames(2);
        int titles = 0;
        for (const char* path : {"/[Parental Gate]/Panel/Title", "/QuitGame/Panel/Title"}) {
            const Object* object = World::Get().Find(path);
            ASSERT_NE(object, nullptr) << path;
            const Text& text = object->Require<Text>();
            // An empty title would pass all the layout checks below except the line count, so it
            // is ruled out first.
            ASSERT_FALSE(text.text.empty()) << code << " " << path;
            const TextLayout& layout = text.Layout();
            EXPECT_EQ(layout.MissingGlyphs(), 0) << code << " " << path << ": " << text.text;
            EXPECT_FALSE(layout.Overflows()) << code << " " << path << ": " << text.text;
            EXPECT_EQ(layout.LineCount(), 1) << code << " " << path << ": " << text.text;
            ++titles;
        }
        EXPECT_EQ(titles, 2);
    }
}
