// layer: core
// The stored audio settings: whatever a damaged or foreign settings file holds under their keys is either read as the
// expected record or replaced by the current value, never kept half-read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/SoundManager/SavableValue.h"
#include "engine/storage/Encoding.h"
#include "engine/storage/Prefs.h"

#include <unistd.h>

using CoreUtils::SoundManager::Audio::SavableValue;

namespace {

engine::Prefs& TheSettings() {
    static engine::Prefs prefs(
        (std::filesystem::temp_directory_path() / ("orvel-fuzz-audio-" + std::to_string(getpid()) + ".db")).string());
    return prefs;
}

template <class T>
void Load(const std::string& stored, T fallback) {
    engine::Prefs& prefs = TheSettings();
    prefs.SetString("fuzz.value", stored);
    const SavableValue<T> value("fuzz.value", fallback);
    // Read or replaced: what is kept afterwards always reads back as the same value.
    const SavableValue<T> again("fuzz.value", fallback);
    if (!(again.Value() == value.Value())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // As stored text, and as the record inside well-formed Base64.
    for (const std::string& stored : {bytes, engine::ToBase64(bytes)}) {
        Load<bool>(stored, true);
        Load<float>(stored, 0.5f);
    }
    return 0;
}
