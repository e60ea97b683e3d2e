/*
 * Builds the maker's addresses from the contact data of the configuration. Contact picks the
 * Amazon set or the common one at each call, and the site pages and the support mail both start
 * from it. An id that is not known gives an empty text.
 */
#include "core/Components/MakerLinks.h"

#include "core/Helpers/ReplaceAll.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/device/Config.h"

namespace CoreUtils {
namespace {

using engine::Config;

constexpr size_t kMakerPrefixLength = 12;  // as in "org.example."

const Config::Contact& Contact() {
    const Config& config = Config::Get();
    return config.store == engine::Store::Amazon ? config.amazonContact : config.contact;
}

std::string SupportMail() {
    std::string name = Config::Get().identifier;
    // "org.example.word.game" becomes "word.game"; an identifier shorter than the prefix is kept
    // whole.
    if (name.size() >= kMakerPrefixLength) name.erase(0, kMakerPrefixLength);
    const std::string subject = MakerLinks::FirstLetterToUpper(ReplaceAll(name, ".", " ")) + " build " +
                                OVToolkitUtilities::NativeBindings::MyNativeBindings::GetBuildNumber() + " Feedback";
    // A mail address takes no bare spaces. With build 34 the name above gives the subject
    // "Word%20game%20build%2034%20Feedback".
    return ReplaceAll("mailto:" + Contact().support + "?subject=" + subject, " ", "%20");
}

}  // namespace

std::string MakerLinks::Site() {
    return Contact().site;
}

std::string MakerLinks::AddressOf(const std::string& linkId) {
    if (linkId == "privacy") return Site() + "/privacy-policy/";
    if (linkId == "terms") return Site() + "/terms-of-use";
    if (linkId == "contact_us") return SupportMail();
    return "";
}

std::string MakerLinks::FirstLetterToUpper(std::string text) {
    // Changes only the letters a to z, whatever the locale; an empty text or another first
    // character comes back as it was.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace CoreUtils
