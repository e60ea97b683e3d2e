// The language folder of built-in resources, chosen from a stored short code or the device's language tag. It leaves
// the app's current language alone.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

class Locale {
public:
    /// The stored short code; while none is stored, one made from the device's tag.
    static std::string GetShortCode();
    static std::string GetDeviceShortCode();
    /// Stored as it is: a code without a folder reads as English.
    static void SetShortCode(const std::string& code);
    /// The lower-case folder name of the current short code, such as "portuguese-brazil".
    static std::string CurrentLanguage();
    /// "localization/<folder>/<nameOfFile>" when that resource exists, else the English one.
    static std::string LocalizedPathForResources(const std::string& nameOfFile);

    static const std::map<std::string, std::string> ShortCodeOfLanguage;

    static constexpr const char* _shortCodeKey = "shord-code";
    static constexpr const char* defaultLanguage = "English";
};

/// Shows, for a code that a button hands over, the gate's title picture from that language's folder.
class LocaleSample : public engine::Component {
public:
    static void Describe(engine::Fields<LocaleSample>& fields);
    void OnButtonPressed(std::string code);

private:
    engine::Ref<engine::Image> tempImage;
};
