// Small tables of built-in texts, kept as data so that a translator needs no compiler: either one file a language
// in a folder of their own, keyed by lower-case language name ("portuguese-brazil"), or one term of each language's
// file of translated terms, keyed by language code.
#pragma once

#include <map>
#include <span>
#include <string>

struct LanguageTables {
    using Table = std::map<std::string, std::string>;

    /// Every file of `folder` must hold every key of `keys`; a file that lacks one is an error that names it.
    /// Each alias is a further name for the table of another language.
    static std::map<std::string, Table> Read(const std::string& folder, std::span<const char* const> keys,
                                             const std::map<std::string, std::string>& aliases = {});

    /// The text of `term` in each of `codes` whose own file has it, without falling back on another language.
    static Table ByCode(const std::string& term, std::span<const char* const> codes);

    /// The text of `code` in `table`, or else its English one.
    static std::string Lookup(const Table& table, const std::string& code);
};
