#include "shell/Locale/LocalizedCommonTexts.h"

#include "core/AppUtils/LanguageTables.h"

using namespace engine;

ENGINE_COMPONENT(LocalizedCommonTexts, "LocalizedCommonTexts");

namespace {

/// Every table has all of these, so that a reader never meets a missing key in one language only.
const char* const kKeys[] = {"for-parents", "start", "choose-level", "easy",    "normal", "hard",
                             "more-apps",   "next",  "open",         "get-now", "choose", "free"};

}  // namespace

const std::map<std::string, const LocalizedCommonTexts::Table*>& LocalizedCommonTexts::textsByLanguage() {
    static const std::map<std::string, Table> tables = LanguageTables::Read(kFolder, kKeys);
    static const std::map<std::string, const Table*> index = [] {
        std::map<std::string, const Table*> byName;
        for (const auto& [language, table] : tables) byName[language] = &table;
        // Malayalam has no texts of its own, and reads the Malay ones.
        if (const auto malay = tables.find("malay"); malay != tables.end()) byName["malayalam"] = &malay->second;
        return byName;
    }();
    return index;
}
