// One stored setting with its previous value and a change event.
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace CoreUtils::SoundManager::Audio {

/// For bool and float. The stored text is Base64 of one boxed primitive in the MS-NRBF record format.
template <class T>
class SavableValue {
public:
    /// Throws for an empty key.
    SavableValue(std::string prefsPath, T defaultValue);

    T Value() const { return value; }
    T PrevValue() const { return prevValue; }
    /// Stores the value and raises `OnChanged`, also when it is the same.
    void SetValue(T newValue);

    /// When the key is absent or holds anything but the expected record, the current value is written instead.
    void LoadFromPrefs();
    void SaveToPrefs() const;

    engine::Event<> OnChanged;

private:
    std::string prefsPath;
    T value;
    T prevValue;
};

}  // namespace CoreUtils::SoundManager::Audio
