// Small tables of texts by lower-case language name ("portuguese-brazil"), read from one file a language in an
// asset folder, so that a translator needs no compiler.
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
};
