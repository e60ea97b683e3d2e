#include "engine/storage/Encoding.h"

#include <glib.h>

namespace engine {
namespace {

const guchar* Raw(std::string_view bytes) {
    return reinterpret_cast<const guchar*>(bytes.data());
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    g_autofree char* text = g_base64_encode(Raw(bytes), bytes.size());
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    gsize size = 0;
    g_autofree guchar* decoded = g_base64_decode(std::string(text).c_str(), &size);
    std::string bytes(decoded, decoded + size);
    // GLib skips what it does not understand, so only the way back tells whether the text was sound.
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

std::string Md5(std::string_view bytes) {
    g_autofree char* digest = g_compute_checksum_for_data(G_CHECKSUM_MD5, Raw(bytes), bytes.size());
    return digest;
}

std::string NewGuid() {
    g_autofree char* guid = g_uuid_string_random();
    return guid;
}

}  // namespace engine
