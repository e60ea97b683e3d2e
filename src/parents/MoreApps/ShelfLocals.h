// The labels of the shelf's tiles in the current language: the button of an installed app, of one to get, and the
// "Featured" mark.
#pragma once

#include <string>

#include "core/AppUtils/LanguageTables.h"

namespace Orvel::MoreApps {

class ShelfLocals {
public:
    static const LanguageTables::Table& openLocalization();
    static const LanguageTables::Table& getNowLocalization();
    static const LanguageTables::Table& featuredLocalization();

    /// Each in the current language's code, or else in English.
    static std::string GetDefaultLanguageOpen();
    static std::string GetDefaultLanguageGetNow();
    static std::string GetDefaultLanguageFeatured();
};

}  // namespace Orvel::MoreApps
