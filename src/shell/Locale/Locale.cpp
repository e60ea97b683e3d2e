/*
 * Turns a short language code into the path of a localized resource. The code comes from the
 * preferences or else from the device's tag, `ShortCodeOfLanguage` gives its folder, and the path
 * is built from that folder and the file name. Nothing is cached, so a code stored by
 * `SetShortCode` counts from the next lookup on.
 */
#include "shell/Locale/Locale.h"

#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/base/Assets.h"
#include "engine/render/Picture.h"
#include "engine/storage/Prefs.h"

using namespace engine;
using OVToolkitUtilities::NativeBindings::MyNativeBindings;

ENGINE_COMPONENT(LocaleSample, "LocaleSample");

// "zh" alone is simplified Chinese here. The folder names keep their own spellings ("Fillipino").
const std::map<std::string, std::string> Locale::ShortCodeOfLanguage = {
    {"ar", "Arabic"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"zh", "Chinese-Simplified"},
    {"zh-Hans", "Chinese-Simplified"},
    {"zh-Hant", "Chinese-Traditional"},
    {"hr", "Croatian"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fil", "Fillipino"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"iw", "Hebrew"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"in", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"ms", "Malay"},
    {"nb", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"pt-BR", "Portuguese-Brazil"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sr", "Serbian"},
    {"sk", "Slovak"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

std::string Locale::GetDeviceShortCode() {
    return MyNativeBindings::GetPrefferedLanguage();
}

std::string Locale::GetShortCode() {
    const Prefs& prefs = Prefs::Get();
    // A stored code is returned without a check and hides the device's tag.
    if (prefs.Has(_shortCodeKey)) return prefs.GetString(_shortCodeKey);
    const std::string tag = GetDeviceShortCode();
    // These codes would lose their meaning if cut to two letters: "fil-PH" would become "fi",
    // Finnish, and "zh-Hant-TW" would become "zh", simplified Chinese. Other tags can be cut:
    // "de-AT" gives "de".
    for (const char* special : {"zh-Hans", "zh-Hant", "pt-BR", "fil"}) {
        if (tag.find(special) != std::string::npos) return special;
    }
    // A tag too short to name a language reads as English.
    return tag.size() < 2 ? "en" : tag.substr(0, 2);
}

void Locale::SetShortCode(const std::string& code) {
    Prefs::Get().SetString(_shortCodeKey, code);
}

std::string Locale::CurrentLanguage() {
    const auto found = ShortCodeOfLanguage.find(GetShortCode());
    // A code that the map lacks falls back to `defaultLanguage`, which is lower-cased like the
    // rest and gives "english".
    std::string folder = found == ShortCodeOfLanguage.end() ? defaultLanguage : found->second;
    std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return std::tolower(c); });
    return folder;
}

std::string Locale::LocalizedPathForResources(const std::string& nameOfFile) {
    const std::string path = "localization/" + CurrentLanguage() + "/" + nameOfFile;
    // A resource of any kind: a text at the top, a picture or a sound in its own folder.
    for (const char* kind : {"", "art/", "sound/"}) {
        // The kind's folder serves only to test for existence and is left out of the result:
        // finding "art/localization/thai/logo" returns "localization/thai/logo".
        if (Assets::Get().Exists(kind + path)) return path;
    }
    // Returned without a test, so a caller may get a path at which nothing exists.
    return "localization/English/" + nameOfFile;
}

void LocaleSample::Describe(Fields<LocaleSample>& fields) {
    fields.Add("tempImage", &LocaleSample::tempImage);
    fields.Action("OnButtonPressed", &LocaleSample::OnButtonPressed);
}

void LocaleSample::OnButtonPressed(std::string code) {
    // Must come before the path is built, because the lookup reads the stored code. The choice
    // stays in the preferences and affects later lookups elsewhere too.
    Locale::SetShortCode(code);
    const std::string path = Locale::LocalizedPathForResources("parental_gate_title");
    Log(path);
    if (tempImage) tempImage->picture = Picture::Load(path);
}
