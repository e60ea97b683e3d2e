/*
 * Checks that a term is looked up in the chosen language, then in its parent, then in English, and
 * that listeners hear only of real changes of language.
 */
#include "engine/locale/Localization.h"

#include <gtest/gtest.h>

#include "engine/base/Assets.h"
#include "engine/storage/Files.h"
#include "support/Stage.h"

using namespace engine;

TEST(Localization, AMissingTermComesFromTheParentAndThenFromEnglish) {
    const Stage stage;
    files::Write(stage.dataFolder + "/locale/pt-BR.yaml", "bus: ônibus");
    files::Write(stage.dataFolder + "/locale/pt.yaml", "{bus: autocarro, cat: gato}");
    Assets::Get().Mount(stage.dataFolder);
    Localization& localization = Localization::Get();
    int changes = 0;
    localization.LanguageChanged.Subscribe(localization, [&] { ++changes; });

    // The name and the code mean the same language, so the second call succeeds without an event.
    // The unknown name fails and leaves pt-BR in use, which the translations below rely on.
    EXPECT_TRUE(localization.SetLanguage("Portuguese (Brazil)"));
    EXPECT_TRUE(localization.SetLanguageCode("pt-BR"));
    EXPECT_FALSE(localization.SetLanguage("Otterish"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization.Translate("bus"), "ônibus");
    EXPECT_EQ(localization.Translate("cat"), "gato");
    EXPECT_EQ(localization.Translate("app-title"), "Orvel");
    EXPECT_EQ(localization.Translate("no-such-term"), "");
}
