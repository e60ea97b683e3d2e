// A language and region, in the several spellings that callers compare against.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct Culture {
    /// Reads a language tag ("zh-Hant-TW") or a POSIX locale name ("sr_RS.UTF-8@latin"). "C", "POSIX" and anything
    /// unreadable give American English. Chinese always gets its script.
    static Culture Parse(std::string_view text);

    /// The language tag with its script: "de-DE", "zh-Hant-TW".
    std::string Tag() const;

    /// The culture's name, which leaves out a script that the region implies: "de-DE", "zh-TW", "sr-Latn-RS".
    std::string Name() const;

    /// The ISO 639-2 name, such as "deu" or "fil"; the language's own code when it is not one that we know.
    std::string ThreeLetterIsoName() const;

    /// The Windows abbreviation, such as "DEU", "CHS", "ZHH" or "FPO".
    std::string ThreeLetterWindowsName() const;

    std::string language = "en";  // lower case
    std::string script;           // capitalised, or empty
    std::string region = "US";    // upper case, or empty
};

}  // namespace engine
