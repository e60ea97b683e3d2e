// Lower-casing for names and keys, the same in every language.
#pragma once

#include <string>

namespace CoreUtils {

inline std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace CoreUtils
