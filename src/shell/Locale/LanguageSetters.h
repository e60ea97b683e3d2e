// The components that choose the app's current language: from one of the device's ways of telling it, or as picked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

/// When created, picks a language name from the name of the device's user-interface culture ("sr-Latn-RS").
class IfLanguage : public engine::Component {
public:
    static void Describe(engine::Fields<IfLanguage>& fields);
    /// The language name for a culture name: a whole name first, then its language part; else "English".
    static std::string LanguageFor(const std::string& cultureName);

private:
    void OnCreate() override;
};

namespace Quillo {

/// When first run, corrects the two Chinese scripts and Filipino, which the culture's three-letter names reveal.
class IntroLanguage : public engine::Component {
public:
    static void Describe(engine::Fields<IntroLanguage>& fields);

private:
    void OnStart() override;
};

}  // namespace Quillo

/// When first run, picks the language from the device's preferred language tag.
class LocaleHelper : public engine::Component {
public:
    enum class SupportedLanguage : int32_t {
        EnglishUS,
        Russian,
        Arabic,
        Bulgarian,
        Catalan,
        ChineseSimplified,
        ChineseTraditional,
        Croatian,
        Czech,
        Danish,
        Dutch,
        EnglishUK,
        Estonian,
        Filipino,
        Finnish,
        French,
        German,
        Greek,
        Hebrew,
        Hindi,
        Hungarian,
        Indonesian,
        Italian,
        Japanese,
        Korean,
        Latvian,
        Lithuanian,
        Malay,
        Norwegian,
        Polish,
        PortuguesePT,
        PortugueseBR,
        Romanian,
        Serbian,
        Slovak,
        Slovenian,
        Spanish,
        Swedish,
        Thai,
        Turkish,
        Ukrainian,
        Vietnamese,
        Undefined,
    };

    static void Describe(engine::Fields<LocaleHelper>& fields);

    /// The language of the device's preferred tag, or `EnglishUS`.
    static SupportedLanguage GetSupportedLanguage();
    /// The language of any tag: the key that matches the most of its leading subtags wins.
    static SupportedLanguage SupportedLanguageOf(const std::string& tag);
    void SetLocalizationLanguage(SupportedLanguage language);
    static std::string GetLanguageName(SupportedLanguage language);

    /// Tag fragments and their languages, in the order in which they are tried.
    static const std::vector<std::pair<std::string, SupportedLanguage>> languageMapping;

private:
    void OnStart() override;
};

/// A picker of the app's languages. The first one to run stays across scenes and serves them all; any later one
/// removes itself.
class ChangeLanguage : public engine::Component {
public:
    static void Describe(engine::Fields<ChangeLanguage>& fields);
    /// Makes the language the caption shows the current one.
    void PressLanguage();

    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Dropdown> _dropdown;
    static engine::Ref<ChangeLanguage> _instance;

private:
    void OnStart() override;
};
