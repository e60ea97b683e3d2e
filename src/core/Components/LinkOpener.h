// Opens a link named by an id: the maker's pages and mailbox, this app's store page for a review, or another app's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace OVToolkitUtilities::OVToolkitUtilities::AppUtils::Components {

/// At most one open a second, after the click sound of a `SoundPlayer` on the same object when there is one.
///
/// The ids: "privacy", "terms", "orvel" (the site's home page), "contact_us" (a support mail naming the app and its
/// build), "rate_us" (this app's store page, from the catalogue; while there is none the device shows the
/// no-connection alert), and the `LinkId` of any entry of the opener's own list.
class LinkOpener : public engine::Component {
public:
    /// One of the opener's own links; which address is used depends on the store that the build targets.
    struct LinkDictionary {
        static void Describe(engine::Fields<LinkDictionary>& fields);
        /// Files `link` as this platform's address and as the id, so that it is found again under itself.
        void SetLink(const std::string& link);

        std::string _name;  // only names the entry in scene data
        std::string LinkId;
        std::string AppleLink;
        std::string GoogleLink;
        std::string AmazonLink;
    };

    /// Gives this app's store address, or an empty text while the catalogue lacks it. The layer that keeps the
    /// catalogue registers it; without one, "rate_us" finds no address.
    using StoreAddressSource = std::function<std::string()>;
    static void SetStoreAddressSource(StoreAddressSource source);

    static void Describe(engine::Fields<LinkOpener>& fields);

    /// For a button's click event.
    void OnButtonClick(std::string linkId);
    /// Adds an entry for `link` unless one has it as its id.
    void AddLink(const std::string& link);
    void ClearLinks();

    const std::vector<LinkDictionary>& links() const { return _linkDictionaries; }

protected:
    engine::Routine OpenUrl(std::string linkId);

private:
    /// Empty when the id names nothing, or "rate_us" finds no address.
    std::string AddressOf(const std::string& linkId);
    std::string ReviewAddress() const;

    std::vector<LinkDictionary> _linkDictionaries;
    bool _canOpenUrl = true;  // false for a second after an accepted click
};

}  // namespace OVToolkitUtilities::OVToolkitUtilities::AppUtils::Components
