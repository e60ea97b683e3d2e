// Text forms of bytes: Base64, digests and GUIDs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string ToBase64(std::string_view bytes);

/// The bytes, or nothing when `text` is not well-formed, padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// 32 lower-case hexadecimal digits. For noticing changed content, not for security.
std::string Md5(std::string_view bytes);

/// A random GUID in lower case, such as "1b4e28ba-2fa1-41d2-883f-0016d3cca427". It comes from the system's entropy,
/// so making one does not disturb a seeded run.
std::string NewGuid();

}  // namespace engine
