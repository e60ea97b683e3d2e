/*
 * Builds tables of texts, either from a folder of YAML files or from the translated terms, and
 * looks texts up in them.
 */
#include "core/AppUtils/LanguageTables.h"

#include <fmt/core.h>

#include <yaml-cpp/yaml.h>

#include "engine/base/Assets.h"
#include "engine/locale/Localization.h"

std::map<std::string, LanguageTables::Table> LanguageTables::Read(const std::string& folder,
                                                                  std::span<const char* const> keys,
                                                                  const std::map<std::string, std::string>& aliases) {
    engine::Assets& assets = engine::Assets::Get();
    std::map<std::string, Table> tables;
    for (const std::string& language : assets.List(folder, ".yaml")) {
        const std::string file = fmt::format("{}/{}.yaml", folder, language);
        // A file without text reads as an empty document, and so fails at the first key below.
        const YAML::Node node = YAML::Load(assets.ReadText(file).value_or(""));
        Table& table = tables[language];
        for (const char* key : keys) {
            if (!node[key]) throw std::runtime_error(file + " lacks \"" + key + "\"");
            table[key] = node[key].as<std::string>();
        }
    }
    for (const auto& [alias, language] : aliases) {
        // The alias gets its own copy of the table, replacing any table already of that name. An
        // alias for a language that has no table is skipped.
        if (const auto found = tables.find(language); found != tables.end()) tables[alias] = found->second;
    }
    return tables;
}

LanguageTables::Table LanguageTables::ByCode(const std::string& term, std::span<const char* const> codes) {
    Table table;
    for (const char* code : codes) {
        // A language without the term gets no entry, which lets Lookup turn to English.
        if (auto text = engine::Localization::Get().Find(term, code)) table[code] = *text;
    }
    return table;
}

std::string LanguageTables::Lookup(const Table& table, const std::string& code) {
    auto found = table.find(code);
    if (found == table.end()) found = table.find("en");
    // Without an English text either, the result is empty.
    return found == table.end() ? std::string() : found->second;
}
