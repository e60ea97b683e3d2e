/*
 * Turns a link id into an address and opens it. A click launches OpenUrl, which closes the lock,
 * asks AddressOf for the address, opens it directly or through the click sound, and opens the lock
 * again after a wait. AddressOf tries the fixed ids first and then the opener's own list; an empty
 * text means there is nothing to open. The store address comes from a source shared by all
 * openers.
 */
#include "core/Components/LinkOpener.h"

#include "core/AppUtils/Utils.h"
#include "core/Components/MakerLinks.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "core/UIKit/SoundPlayer.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"

namespace OVToolkitUtilities::OVToolkitUtilities::AppUtils::Components {

using namespace engine;
using OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils::AppPlatform;
using OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils::Utils;

namespace {

constexpr float kLockSeconds = 1;
constexpr const char* kReviewSuffix = "?action=write-review";
constexpr const char* kOfflineTitleTerm = "popup-title-error-internet";
constexpr const char* kOfflineMessageTerm = "popup-text-error-internet";
constexpr const char* kOfflineTitle = "No internet connection.";
constexpr const char* kOfflineMessage = "Connect to the internet and try again.";

/// Not tied to one run of the engine: the source checks for itself whether the catalogue exists.
LinkOpener::StoreAddressSource& StoreAddress() {
    // Created on first use, so a source can be registered before any opener exists.
    static LinkOpener::StoreAddressSource source;
    return source;
}

void ShowOfflineAlert() {
    const Localization& texts = Localization::Get();
    std::string title = texts.Translate(kOfflineTitleTerm);
    std::string message = texts.Translate(kOfflineMessageTerm);
    // Both texts fall back together, so that a missing title does not leave an English title above
    // a translated message.
    if (title.empty()) {
        title = kOfflineTitle;
        message = kOfflineMessage;
    }
    Device::Get().ShowAlert({std::move(title), std::move(message), {{"OK"}}});
}

}  // namespace

ENGINE_COMPONENT(LinkOpener, "LinkOpener");

void LinkOpener::LinkDictionary::Describe(Fields<LinkDictionary>& fields) {
    fields.Add("_name", &LinkDictionary::_name);
    fields.Add("LinkId", &LinkDictionary::LinkId);
    fields.Add("AppleLink", &LinkDictionary::AppleLink);
    fields.Add("GoogleLink", &LinkDictionary::GoogleLink);
    fields.Add("AmazonLink", &LinkDictionary::AmazonLink);
}

// On a platform that is not listed, the entry stays as it was, id included.
void LinkOpener::LinkDictionary::SetLink(const std::string& link) {
    switch (Utils::GetPlatform()) {
        case AppPlatform::Android:
            GoogleLink = link;
            break;
        case AppPlatform::IOS:
            AppleLink = link;
            break;
        case AppPlatform::Amazon:
            AmazonLink = link;
            break;
        default:
            LogError("Trying to invoke SetLink on unknown platform");
            return;
    }
    // Set last, after the switch has accepted the platform.
    LinkId = link;
}

void LinkOpener::SetStoreAddressSource(StoreAddressSource source) {
    StoreAddress() = std::move(source);
}

void LinkOpener::Describe(Fields<LinkOpener>& fields) {
    fields.Add("_linkDictionaries", &LinkOpener::_linkDictionaries);
    fields.Action("OnButtonClick", &LinkOpener::OnButtonClick);
}

void LinkOpener::OnButtonClick(std::string linkId) {
    // Runs on when the click switches this object off, which would otherwise leave the lock shut for good.
    Launch(OpenUrl(std::move(linkId)));
}

void LinkOpener::AddLink(const std::string& link) {
    // Compares ids, not addresses: an entry that has this link as an address under another id does
    // not stop the new one.
    for (const LinkDictionary& entry : _linkDictionaries) {
        if (entry.LinkId == link) return;
    }
    _linkDictionaries.emplace_back().SetLink(link);
}

void LinkOpener::ClearLinks() {
    _linkDictionaries.clear();
}

// Takes the id by value, because the routine outlives the click that started it.
Routine LinkOpener::OpenUrl(std::string linkId) {
    if (!_canOpenUrl) co_return;
    // Closed before the address is looked up and long before the wait, so a second click in that
    // time ends at the check above.
    _canOpenUrl = false;
    std::string address = AddressOf(linkId);
    if (!address.empty()) {
        // Holds its own copy of the address, so it does not lean on this routine's local when the
        // sound player calls it.
        const auto open = [address] { ::OVToolkitUtilities::NativeBindings::MyNativeBindings::OpenURL(address); };
        if (auto* sound = object().Get<OrvelUtils::OVToolkitUIElements::UIKit::SoundPlayer>()) {
            sound->PlayClickSound(open);
        } else {
            open();
        }
    }
    // The wait also follows an id that gave no address.
    co_await Seconds(kLockSeconds);
    _canOpenUrl = true;
}

std::string LinkOpener::AddressOf(const std::string& linkId) {
    if (linkId == "orvel") return CoreUtils::MakerLinks::Site();
    if (linkId == "rate_us") {
        std::string address = ReviewAddress();
        Log("rate_us click url: " + address);
        // The alert belongs to this id alone; any other id without an address opens nothing and
        // shows nothing.
        if (address.empty()) ShowOfflineAlert();
        return address;
    }
    // Asked before the list, so an entry whose id is "privacy", "terms" or "contact_us" is never
    // reached.
    if (std::string maker = CoreUtils::MakerLinks::AddressOf(linkId); !maker.empty()) return maker;
    for (const LinkDictionary& entry : _linkDictionaries) {
        // The first entry with the id wins; later duplicates are ignored.
        if (entry.LinkId != linkId) continue;
        const Config& config = Config::Get();
        Log("=== STORE: " + EnumName(config.store));
        // Tested first, so an Amazon build gets its own link before the platform is looked at.
        if (config.IsAmazonBuild()) return entry.AmazonLink;
        if (config.platform == Platform::Android && config.store == Store::GooglePlay) return entry.GoogleLink;
        return entry.AppleLink;
    }
    if (!_linkDictionaries.empty()) _canOpenUrl = true;
    return "";
}

std::string LinkOpener::ReviewAddress() const {
    // With no source registered the result is empty, the same as a source that has no address yet.
    std::string address = StoreAddress() ? StoreAddress()() : "";
    // An empty address must stay empty: with the suffix added, callers that test for emptiness
    // would try to open the suffix alone.
    if (!address.empty() && Config::Get().platform == Platform::Ios) address += kReviewSuffix;
    return address;
}

}  // namespace OVToolkitUtilities::OVToolkitUtilities::AppUtils::Components
