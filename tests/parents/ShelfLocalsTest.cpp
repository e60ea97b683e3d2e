/*
 * Switches the current language row by row and checks the three tile labels that ShelfLocals
 * returns for it, after checking how many entries two of its tables hold.
 */
#include <gmock/gmock.h>

#include "engine/locale/Localization.h"
#include "parents/MoreApps/ShelfLocals.h"
#include "support/Stage.h"

using namespace engine;
using Orvel::MoreApps::ShelfLocals;

TEST(ShelfLocals, LabelTheTilesInTheCurrentLanguageOrEnglish) {
    const Stage stage;
    EXPECT_EQ(ShelfLocals::openLocalization().size(), 42u);
    EXPECT_EQ(ShelfLocals::featuredLocalization().size(), 43u);
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"en", "Open", "Get now", "Featured"},
        {"ml", "Open", "Get now", "Featured"},  // a language that the tables lack
        {"fil", "Open", "Get now", "Inirekomenda"},
        {"de", "Öffnen", "Jetzt laden", "Empfohlen"},
        // Right-to-left labels are all stored as drawn, so that each reads the right way round.
        {"he", "חתפ", "הדרוהל", "ץלמומ"},
    };
    // Each label falls back to English on its own: "fil" has its own word for Featured while Open
    // and Get now stay English. SetLanguageCode accepts "ml" too, though every label is then
    // English.
    for (const auto& [code, open, getNow, featured] : cases) {
        ASSERT_TRUE(Localization::Get().SetLanguageCode(code));
        EXPECT_EQ(ShelfLocals::GetDefaultLanguageOpen(), open) << code;
        EXPECT_EQ(ShelfLocals::GetDefaultLanguageGetNow(), getNow) << code;
        EXPECT_EQ(ShelfLocals::GetDefaultLanguageFeatured(), featured) << code;
    }
}
