/*
 * Keeps a bool or float in the preferences as Base64 of a serialized record and reads it back.
 * Encode builds the whole record around a value; Decode takes the value from its fixed place near
 * the end and accepts the record only if encoding that value again gives the same bytes. The
 * constructor loads at once, so an absent or foreign record is replaced by the default during
 * construction.
 */
#include "core/SoundManager/SavableValue.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/storage/Encoding.h"
#include "engine/storage/Prefs.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

constexpr char kStreamHeader = 0, kSystemClass = 4, kMessageEnd = 11;
constexpr char kPrimitiveMember = 0, kBoolean = 1, kSingle = 11;

// Lowest byte first: 1 becomes the bytes 1, 0, 0, 0.
std::string Word(uint32_t value) {
    std::string bytes;
    for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(value >> shift);
    return bytes;
}

// One length byte is enough only below 128 characters, since the format's lengths carry seven bits
// per byte.
std::string Counted(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

std::string Record(const std::string& className, char primitiveType, const std::string& valueBytes) {
    const std::string rootId = Word(1), headerId = Word(-1), version = Word(1) + Word(0), memberCount = Word(1);
    return kStreamHeader + rootId + headerId + version + kSystemClass + rootId + Counted(className) + memberCount +
           Counted("m_value") + kPrimitiveMember + primitiveType + valueBytes + kMessageEnd;
}

std::string Encode(bool value) {
    return Record("System.Boolean", kBoolean, std::string(1, value));
}

std::string Encode(float value) {
    return Record("System.Single", kSingle, Word(std::bit_cast<uint32_t>(value)));
}

template <class T>
std::optional<T> Decode(const std::string& record) {
    if (record.size() != Encode(T{}).size()) return std::nullopt;
    // The value lies just before the closing kMessageEnd byte, so a float starts five bytes from
    // the end.
    const size_t valueAt = record.size() - 1 - sizeof(T);
    uint32_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= uint32_t{static_cast<uint8_t>(record[valueAt + i])} << 8 * i;
    const T value = std::is_same_v<T, bool> ? bits != 0 : std::bit_cast<float>(bits);
    // A bool byte of 2 reads as true but encodes as 1 and is refused here. NaN and infinity
    // survive the round trip, hence the separate test.
    if (Encode(value) != record || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

template <class T>
SavableValue<T>::SavableValue(std::string key, T defaultValue)
    : prefsPath(std::move(key)), value(defaultValue), prevValue(defaultValue) {
    if (prefsPath.empty()) throw std::invalid_argument("empty prefsPath in savebleValue");
    LoadFromPrefs();
}

template <class T>
void SavableValue<T>::SetValue(T newValue) {
    prevValue = std::exchange(value, newValue);
    SaveToPrefs();
    OnChanged.Raise();
}

template <class T>
void SavableValue<T>::LoadFromPrefs() {
    const std::string record = engine::FromBase64(engine::Prefs::Get().GetString(prefsPath)).value_or("");
    if (const auto stored = Decode<T>(record)) {
        // Loading leaves prevValue as it was and raises no event.
        value = *stored;
    } else {
        SaveToPrefs();
    }
}

template <class T>
void SavableValue<T>::SaveToPrefs() const {
    engine::Prefs::Get().SetString(prefsPath, engine::ToBase64(Encode(value)));
}

// The template bodies live here, so a further type needs its own line to link.
template class SavableValue<bool>;
template class SavableValue<float>;

}  // namespace CoreUtils::SoundManager::Audio
