// The addresses of the maker's own pages and mailbox, which all link openers share.
#pragma once

#include <string>

namespace CoreUtils {

struct MakerLinks {
    /// This build's site: a scheme and host.
    static std::string Site();
    /// The address for "privacy", "terms" or "contact_us"; empty for any other id.
    static std::string AddressOf(const std::string& linkId);
    static std::string FirstLetterToUpper(std::string text);
};

}  // namespace CoreUtils
