// The names of an enum class's values from 0 to 47, taken from the compiler.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

template <auto Value>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

/// A named value ends the signature as "Type::Name]", any other as "(Type)7]".
inline std::string NameIn(std::string_view signature) {
    const size_t start = signature.find_last_of(":)") + 1;
    return signature[start - 1] == ')' ? "" : std::string(signature.substr(start, signature.size() - start - 1));
}

}  // namespace detail

/// Indexed by value; empty where a value has no name.
template <class Enum>
const std::vector<std::string>& EnumNames() {
    static const auto names = []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::vector<std::string>{detail::NameIn(detail::Signature<static_cast<Enum>(Values)>())...};
    }(std::make_integer_sequence<int, 48>());
    return names;
}

template <class Enum>
const std::string& EnumName(Enum value) {
    return EnumNames<Enum>().at(static_cast<size_t>(value));
}

}  // namespace engine
