#include "shell/Locale/LocalizedCommonTexts.h"

#include <yaml-cpp/yaml.h>

#include "engine/base/Assets.h"

using namespace engine;

ENGINE_COMPONENT(LocalizedCommonTexts, "LocalizedCommonTexts");

namespace {

/// Every table has all of these, so that a reader never meets a missing key in one language only.
const char* const kKeys[] = {"for-parents", "start", "choose-level", "easy",    "normal", "hard",
                             "more-apps",   "next",  "open",         "get-now", "choose", "free"};

std::map<std::string, LocalizedCommonTexts::Table> ReadTables() {
    std::map<std::string, LocalizedCommonTexts::Table> tables;
    for (const std::string& language : Assets::Get().List(LocalizedCommonTexts::kFolder, ".yaml")) {
        const std::string file = std::string(LocalizedCommonTexts::kFolder) + "/" + language + ".yaml";
        const YAML::Node node = YAML::Load(Assets::Get().ReadText(file).value_or(""));
        LocalizedCommonTexts::Table& table = tables[language];
        for (const char* key : kKeys) {
            if (!node[key]) throw std::runtime_error(file + " lacks \"" + key + "\"");
            table[key] = node[key].as<std::string>();
        }
    }
    return tables;
}

}  // namespace

const std::map<std::string, const LocalizedCommonTexts::Table*>& LocalizedCommonTexts::textsByLanguage() {
    static const std::map<std::string, Table> tables = ReadTables();
    static const std::map<std::string, const Table*> index = [] {
        std::map<std::string, const Table*> byName;
        for (const auto& [language, table] : tables) byName[language] = &table;
        if (const auto malay = tables.find("malay"); malay != tables.end()) byName["malayalam"] = &malay->second;
        return byName;
    }();
    return index;
}
