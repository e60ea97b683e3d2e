// Twelve short interface labels that the app carries itself, apart from the translated terms, keyed by the
// lower-case language names that `Locale::CurrentLanguage` gives. The texts are data: one file a language in
// "locale/common-texts/", which a translator can edit without a compiler.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"

// Gives access to the label tables either by language name, through `textsByLanguage`, or by one
// accessor per language. The tables are static and are not changed after loading, so a returned
// reference stays valid and may be kept. The first use of any accessor reads the whole folder, not
// just one language.
class LocalizedCommonTexts : public engine::Component {
public:
    using Table = std::map<std::string, std::string>;

    static void Describe(engine::Fields<LocalizedCommonTexts>&) {}

    /// Read on first use, and unchanged from then on. "malay" and "malayalam" share a table.
    static const std::map<std::string, const Table*>& textsByLanguage();

    static const Table& arabicText() { return Of("arabic"); }
    static const Table& bulgarianText() { return Of("bulgarian"); }
    static const Table& catalanText() { return Of("catalan"); }
    // The names passed to `Of` must match the map's keys exactly, hyphen and lower case included.
    static const Table& simplifiedChineseText() { return Of("chinese-simplified"); }
    static const Table& traditionalChineseText() { return Of("chinese-traditional"); }
    static const Table& croatianText() { return Of("croatian"); }
    static const Table& czechText() { return Of("czech"); }
    static const Table& danishText() { return Of("danish"); }
    static const Table& dutchText() { return Of("dutch"); }
    static const Table& englishText() { return Of("english"); }
    static const Table& estonianText() { return Of("estonian"); }
    // Keeps the folder spelling that `Locale` uses, "Fillipino" in lower case; the usual spelling
    // would not find that key.
    static const Table& fillipinoText() { return Of("fillipino"); }
    static const Table& finnishText() { return Of("finnish"); }
    static const Table& frenchText() { return Of("french"); }
    static const Table& germanText() { return Of("german"); }
    static const Table& greekText() { return Of("greek"); }
    static const Table& hebrewText() { return Of("hebrew"); }
    static const Table& hindiText() { return Of("hindi"); }
    static const Table& hungarianText() { return Of("hungarian"); }
    static const Table& indonesianText() { return Of("indonesian"); }
    static const Table& italianText() { return Of("italian"); }
    static const Table& japaneseText() { return Of("japanese"); }
    static const Table& koreanText() { return Of("korean"); }
    static const Table& latvianText() { return Of("latvian"); }
    // Reads the "malay" table. Malayalam has no accessor of its own here, but its name finds the
    // same table through `textsByLanguage`.
    static const Table& malasianText() { return Of("malay"); }
    static const Table& norwegianText() { return Of("norwegian"); }
    static const Table& polishText() { return Of("polish"); }
    static const Table& portugueseText() { return Of("portuguese"); }
    static const Table& portugueseBrasilText() { return Of("portuguese-brazil"); }
    static const Table& romanianText() { return Of("romanian"); }
    static const Table& russianText() { return Of("russian"); }
    static const Table& serbianText() { return Of("serbian"); }
    static const Table& slovakText() { return Of("slovak"); }
    static const Table& spanishText() { return Of("spanish"); }
    static const Table& swedishText() { return Of("swedish"); }
    static const Table& thaiText() { return Of("thai"); }
    static const Table& turkishText() { return Of("turkish"); }
    static const Table& ukrainianText() { return Of("ukrainian"); }
    static const Table& vietnameseText() { return Of("vietnamese"); }

    // The folder handed to `LanguageTables::Read`, which takes one file for each language.
    static constexpr const char* kFolder = "locale/common-texts";

private:
    // `at` throws `std::out_of_range` when no table has that name, so an accessor needs its
    // language's file to be present. Code that starts from a name which may be missing can call
    // `find` on `textsByLanguage` instead and test the result.
    static const Table& Of(const std::string& language) { return *textsByLanguage().at(language); }
};
