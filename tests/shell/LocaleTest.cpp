/*
 * Checks how the app picks a language from the device's tag and what then follows it: resource
 * paths, fonts, labels and the picker. Several mappings are tested side by side and must not be
 * mixed up, since they answer differently: zh-TW is Traditional Chinese to IfLanguage but US
 * English to LocaleHelper. Plain lookups run straight from a table, while code that reads the
 * device or a scene gets a new stage for each row. The current language is shared through the
 * Localization singleton, so it has to be set before the components that read it first run.
 */
#include <gmock/gmock.h>

#include "engine/device/ScriptedDevice.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "shell/Locale/LanguageLooks.h"
#include "shell/Locale/LanguageSetters.h"
#include "shell/Locale/Locale.h"
#include "shell/Locale/LocalizationChecker.h"
#include "shell/Locale/LocalizedCommonTexts.h"
#include "support/Stage.h"

using namespace engine;
using Supported = LocaleHelper::SupportedLanguage;

// The whole name is tried first, so en-GB gets its own entry, while en-AU falls back to plain en.
// A name unknown both ways, an empty one included, ends in English. The language part is compared
// whole: fil is not taken for fi.
TEST(IfLanguage, TakesTheWholeCultureNameThenItsLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"sr-Latn-RS", "Serbian"},
        {"de-AT", "German"},
        {"zh-TW", "Chinese (Traditional)"},
        {"zh-CN", "Chinese (Simplified)"},
        {"en-AU", "English"},
        {"en-GB", "English (United Kingdom)"},
        {"ne-NP", "Hindi"},
        {"nn-NO", "English"},
        {"no", "English"},
        {"fil", "Filipino"},
        {"fi", "Finnish"},
        {"", "English"},
        {"x", "English"},
        {"pt-BR", "Portuguese (Brazil)"},
    };
    for (const auto& [culture, language] : cases) EXPECT_EQ(IfLanguage::LanguageFor(culture), language) << culture;
}

// Case does not matter, but subtags must match whole, so "finnish" is not read as fi with more
// letters. Chinese is told apart by its script: zh-Hant-TW matches, while zh-TW names no script
// and drops to US English, the answer for anything unmatched. A bare pt means Portugal.
TEST(LocaleHelper, MatchesWholeSubtagsFromTheStartMostSpecificFirst) {
    const std::pair<const char*, Supported> cases[] = {
        {"ru-RU", Supported::Russian},
        {"de-DE", Supported::German},
        {"fil-PH", Supported::Filipino},
        {"zh-Hant-TW", Supported::ChineseTraditional},
        {"zh-Hans-CN", Supported::ChineseSimplified},
        {"en-GB", Supported::EnglishUK},
        {"EN-us", Supported::EnglishUS},
        {"pt-BR", Supported::PortugueseBR},
        {"pt-PT", Supported::PortuguesePT},
        {"pt", Supported::PortuguesePT},
        {"fr-CA", Supported::French},
        {"es-AR", Supported::Spanish},
        {"nb-NO", Supported::Norwegian},
        {"no", Supported::Norwegian},
        {"zh-TW", Supported::EnglishUS},
        {"en-AU", Supported::EnglishUS},
        {"", Supported::EnglishUS},
        {"finnish", Supported::EnglishUS},
    };
    for (const auto& [tag, language] : cases) {
        EXPECT_EQ(LocaleHelper::SupportedLanguageOf(tag), language) << tag;
    }
    EXPECT_EQ(LocaleHelper::GetLanguageName(Supported::PortuguesePT), "Portuguese (Portugal)");
    // Values cast from outside the enum are answered like Undefined, with the default name rather
    // than an empty one.
    for (const Supported outside : {Supported::EnglishUS, Supported::Undefined, Supported(-1), Supported(99)}) {
        EXPECT_EQ(LocaleHelper::GetLanguageName(outside), "English (United States)");
    }
}

TEST(LanguageSetters, SetTheCurrentLanguageFromTheDevice) {
    // The same kind of tag can end differently by component. IntroLanguage looks at the region as
    // well as the script, since zh-Hant-HK and zh-Hant-TW part ways, and it leaves English for
    // de-DE.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // device tag, component, the language it leaves
        {"pt-BR", "LocaleHelper", "Portuguese (Brazil)"}, {"fr-CA", "LocaleHelper", "French"},
        {"sr-Latn-RS", "IfLanguage", "Serbian"},          {"zh-Hant-HK", "IntroLanguage", "Chinese (Traditional)"},
        {"zh-Hant-TW", "IntroLanguage", "English"},       {"zh-Hans-CN", "IntroLanguage", "Chinese (Simplified)"},
        {"fil-PH", "IntroLanguage", "Tagalog"},           {"de-DE", "IntroLanguage", "English"},
    };
    for (const auto& [tag, component, language] : cases) {
        // The stage opens empty with the device's language already scripted, so the setter finds
        // it there when it starts.
        Stage stage("[]", {.scriptedLanguage = tag});
        // Doubled braces come out of fmt as single ones, and the lone pair takes the component: "-
        // {name: Setter, IfLanguage: {}}".
        stage.Open(fmt::format("- {{name: Setter, {}: {{}}}}", component));
        stage.Frames(1);
        EXPECT_EQ(Localization::Get().CurrentLanguage(), language) << tag << " " << component;
    }
}

TEST(Locale, PicksTheResourceFolderFromTheStoredCodeOrTheDevice) {
    // The columns are device tag, short code and folder. The code drops the region except in
    // pt-BR, and keeps the script for Chinese. Slovenian has a code but no folder of its own, so
    // it reads from english.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"pt-BR", "pt-BR", "portuguese-brazil"},
        {"zh-Hans-CN", "zh-Hans", "chinese-simplified"},
        {"zh-Hant-TW", "zh-Hant", "chinese-traditional"},
        {"fil-PH", "fil", "fillipino"},
        {"sl-SI", "sl", "english"},
        {"iw-IL", "iw", "hebrew"},
        {"ru-RU", "ru", "russian"},
    };
    for (const auto& [tag, code, folder] : cases) {
        // The stage needs a name to live until the end of the row; an unnamed temporary would be
        // gone before the two checks.
        const Stage stage("[]", {.scriptedLanguage = tag});
        EXPECT_EQ(Locale::GetShortCode(), code) << tag;
        EXPECT_EQ(Locale::CurrentLanguage(), folder) << tag;
    }

    const Stage stage("[]", {.scriptedLanguage = "ru-RU"});
    EXPECT_EQ(Locale::LocalizedPathForResources("parental_gate_title"), "localization/russian/parental_gate_title");
    // The fallback is decided for each resource: a name absent from the Russian folder gets the
    // English path although the language stays Russian. That path spells English with a capital,
    // while CurrentLanguage answers "english".
    EXPECT_EQ(Locale::LocalizedPathForResources("missing"), "localization/English/missing");
    // A stored code wins over the device, even one without a folder.
    Locale::SetShortCode("sl");
    // The key's spelling is part of the stored data; changing it would lose the code that a device
    // already holds.
    EXPECT_EQ(Prefs::Get().GetString("shord-code"), "sl");
    EXPECT_EQ(Locale::CurrentLanguage(), "english");
    EXPECT_EQ(Locale::LocalizedPathForResources("parental_gate_title"), "localization/English/parental_gate_title");
    Locale::SetShortCode("pt-BR");
    EXPECT_EQ(Locale::CurrentLanguage(), "portuguese-brazil");
}

TEST(LanguageLooks, FollowTheCurrentLanguageWhenFirstRun) {
    const char* scene = R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Title, Text: {text: Hello, maxSize: 120}, ThaiFontChanger: {}}
    - {name: Sizer, ChangeTextSize: {text: ../Title}}
    - {name: Arabic, active: false, Text: {text: a}}
    - {name: Hebrew, active: false, Text: {text: b}}
    - {name: Default, active: false, Text: {text: c}}
    - {name: Enabler, TextEnabler: {arabic: ../Arabic, hebrew: ../Hebrew, defaultText: ../Default}}
)";
    // The scene sets a size limit of 120, which only Korean and Turkish lower here, to 85 and 96.
    // Thai swaps the font alone, and Arabic and Hebrew change only which text is shown.
    const std::tuple<const char*, const char*, float, const char*> cases[] = {
        {"ko", "Quicksand Bold", 85, "Default"},         {"tr", "Quicksand Bold", 96, "Default"},
        {"th", "Noto Looped Thai Bold", 120, "Default"}, {"ar", "Quicksand Bold", 120, "Arabic"},
        {"he", "Quicksand Bold", 120, "Hebrew"},
    };
    for (const auto& [code, font, maxSize, shown] : cases) {
        Stage stage;
        // The language comes before the scene because the components read it when they first run.
        Localization::Get().SetLanguageCode(code);
        stage.Open(scene);
        stage.Frames(1);
        const Text& title = stage.Get<Text>("Title");
        EXPECT_EQ(title.font, font) << code;
        EXPECT_EQ(title.maxSize, maxSize) << code;
        for (const char* name : {"Arabic", "Hebrew", "Default"}) {
            // All three texts start inactive, so the one found active, even the default, was
            // switched on by the enabler.
            EXPECT_EQ(stage.Find(std::string("/Canvas/") + name).activeSelf(), std::string(name) == shown)
                << code << " " << name;
        }
    }
}

TEST(LocalizationChecker, StepsThroughTheLanguagesOnlyInTheEditor) {
    {
        // The inner block ends this stage before the editor's stage is made. Outside the editor
        // the checker's object is gone within two frames.
        Stage stage;
        stage.Open("[{name: Checker, LocalizationChecker: {}}]");
        stage.Frames(2);
        EXPECT_EQ(World::Get().Find("Checker"), nullptr);
    }
    EngineOptions options;
    options.config.editor = true;
    Stage stage("[]", options);
    stage.Open("[{name: Checker, LocalizationChecker: {}}]");
    stage.Frames(1);
    auto& checker = stage.Get<Orvel::core_utils::LocalizationChecker>("Checker");
    Localization& localization = Localization::Get();
    const std::vector<std::string> codes = localization.LanguageCodes();
    checker.SwitchToPreviosLanguage();  // the first press of either goes to the first language
    EXPECT_EQ(localization.CurrentLanguageCode(), codes[0]);
    // From the first language a step back wraps to the last; the next step forward wraps to the
    // first again, and one more reaches codes[1].
    checker.SwitchToPreviosLanguage();
    EXPECT_EQ(localization.CurrentLanguageCode(), codes.back());
    checker.SwitchToNextLanguage();
    checker.SwitchToNextLanguage();
    EXPECT_EQ(localization.CurrentLanguageCode(), codes[1]);
}

TEST(LocalizedCommonTexts, HoldsTwelveLabelsInEachLanguage) {
    const Stage stage;
    const auto& tables = LocalizedCommonTexts::textsByLanguage();
    EXPECT_EQ(tables.size(), 40u);
    EXPECT_EQ(tables.at("english")->at("for-parents"), "For Parents");
    // The tables are held by pointer, so this compares identity: both names share one table, and a
    // label changed for one changes for the other. The 40 entries count them separately.
    EXPECT_EQ(tables.at("malayalam"), tables.at("malay"));
    EXPECT_EQ(&LocalizedCommonTexts::malasianText(), tables.at("malay"));
    EXPECT_FALSE(tables.contains("lithuanian"));
    // Keys are matched by case, so the capitalised name used in resource paths finds nothing here.
    EXPECT_FALSE(tables.contains("English"));
    // The key is present with an empty text; were it missing, at would throw. That is why the loop
    // below excuses this one label from being filled.
    EXPECT_EQ(LocalizedCommonTexts::russianText().at("choose-level"), "");
    EXPECT_EQ(LocalizedCommonTexts::norwegianText().at("choose-level"), "");
    // Right-to-left labels are stored as drawn, leftmost character first.
    EXPECT_EQ(LocalizedCommonTexts::hebrewText().at("for-parents"), "םירוהל");
    EXPECT_EQ(LocalizedCommonTexts::arabicText().at("for-parents"), "رﻮﻣﻷﺍ ءﺎﻴﻟﻭﻷ");
    for (const auto& [language, table] : tables) {
        EXPECT_EQ(table->size(), 12u) << language;
        for (const auto& [key, text] : *table) {
            if (key != "choose-level") EXPECT_FALSE(text.empty()) << language << " " << key;
        }
    }
}

TEST(ChangeLanguage, APickedEntryBecomesTheLanguageAndTheFirstPickerServesEveryLaterScene) {
    constexpr const char* kPicker = R"(
- {name: EventSystem, EventSystem: {}, PointerInputModule: {}}
- name: Picker
  Canvas: {}
  GraphicRaycaster: {}
  ChangeLanguage: {_label: Dropdown/Caption, _dropdown: Dropdown}
  children:
    - use: templates/dropdown
)";
    Stage stage;
    stage.Open(kPicker);
    stage.Frames(2);
    Object& picker = *World::Get().Find("Picker");
    Dropdown& dropdown = picker.Find("Dropdown")->Require<Dropdown>();
    Localization& localization = Localization::Get();
    const std::vector<std::string> names = localization.LanguageNames();
    // The options follow the order of LanguageNames, so one index serves both lists throughout
    // this test.
    ASSERT_EQ(dropdown.options().size(), names.size());
    EXPECT_EQ(dropdown.options()[2].text, names[2]);

    const auto centre = [](const Object& object) {
        // Fingers touch in screen coordinates, so the middle of the object's own rectangle is
        // taken to the world first and then to the screen.
        return (DrawScope::Of(object).worldToScreen * object.ToWorld()) * object.rect().center();
    };
    const auto tap = [&](Vec2 at) {
        Input::Get().FingerDown(1, at);
        // A frame runs between press and release so that the input module sees them as two
        // separate events.
        stage.Frames(1);
        Input::Get().FingerUp(1);
        stage.Frames(2);
    };
    tap(centre(dropdown.object()));
    ASSERT_TRUE(dropdown.IsShown());
    std::vector<const Object*> rows;
    for (const auto& row : dropdown.object().Find("List/Viewport/Content")->children()) {
        // Inactive children are passed over, so that rows[2] is the third entry on show and
        // matches names[2].
        if (row->active()) rows.push_back(row.get());
    }
    ASSERT_GT(rows.size(), 2u);
    tap(centre(*rows[2]));
    EXPECT_EQ(localization.CurrentLanguage(), names[2]);

    // The next scene brings its own picker, which gives way to the first.
    stage.Open(kPicker, "Next");
    stage.Frames(2);
    // The references taken in the first scene are still used here and below, which works only
    // because the first picker outlives its scene.
    EXPECT_EQ(ChangeLanguage::_instance.get(), &picker.Require<ChangeLanguage>());
    int pickers = 0;
    for (const auto* each : World::Get().FindAll<ChangeLanguage>()) pickers += each != nullptr;
    EXPECT_EQ(pickers, 1);
    // The surviving dropdown must still drive the language, not merely exist, after the second
    // scene has opened.
    dropdown.SetValue(0);
    EXPECT_EQ(localization.CurrentLanguage(), names[0]);
}
