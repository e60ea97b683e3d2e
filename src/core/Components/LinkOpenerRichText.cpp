/*
 * Adds label handling to the link opener: a press finds the link under the pointer and dims it by
 * putting an alpha tag into the label text, release or exit takes the tag out, and a click opens
 * the link by its id. The label text itself holds the dimmed state.
 */
#include "core/Components/LinkOpenerRichText.h"

#include "core/Helpers/ReplaceAll.h"
#include "engine/device/Config.h"
#include "engine/ui/Text.h"

namespace OVToolkitUtilities::OVToolkitUtilities::RichText {

using namespace engine;
using CoreUtils::ReplaceAll;

namespace {

/// The host of a scheme-and-host address.
std::string HostOf(const std::string& site) {
    const size_t scheme = site.find("://");
    // Skips the three characters of "://"; an address without them is returned whole.
    return scheme == std::string::npos ? site : site.substr(scheme + 3);
}

}  // namespace

ENGINE_COMPONENT(LinkOpenerRichText, "LinkOpenerRichText");

void LinkOpenerRichText::Describe(Fields<LinkOpenerRichText>& fields) {
    // The base fields and its click action must be described here too, or scene data could not set
    // the list of links.
    LinkOpener::Describe(fields.As<LinkOpener>());
    fields.Add("_alphaTag", &LinkOpenerRichText::_alphaTag);
}

void LinkOpenerRichText::OnStart() {
    const Config& config = Config::Get();
    Text* label = object().Get<Text>();
    if (!label || !config.IsAmazonBuild()) return;
    // Swaps the host alone, so the scheme and path of each address in the label stay.
    label->SetText(ReplaceAll(label->text, HostOf(config.contact.site), HostOf(config.amazonContact.site)));
}

void LinkOpenerRichText::OnPointerDown(PointerEvent& event) {
    Text* label = object().Get<Text>();
    if (!label) return;
    const auto link = label->LinkAt(event.position);
    // With an empty link text the search would be for ">" alone, which ends every tag in the
    // label.
    if (!link || link->text.empty()) return;
    // The leading ">" ties the match to text right after a tag: ">Terms" becomes
    // "><alpha=#BB>Terms". Links with the same text dim together.
    label->SetText(ReplaceAll(label->text, ">" + link->text, ">" + _alphaTag + link->text));
}

void LinkOpenerRichText::OnPointerUp(PointerEvent&) {
    Undim();
}

void LinkOpenerRichText::OnPointerExit(PointerEvent&) {
    Undim();
}

void LinkOpenerRichText::OnPointerClick(PointerEvent& event) {
    const Text* label = object().Get<Text>();
    if (!label) return;
    // Launched, as a button's click is, so that the lock opens again also when the label is switched off meanwhile.
    if (const auto link = label->LinkAt(event.position)) Launch(OpenUrl(link->id));
}

void LinkOpenerRichText::Undim() {
    // Removes the tag wherever it stands, so it needs no memory of which link was pressed.
    if (Text* label = object().Get<Text>()) label->SetText(ReplaceAll(label->text, _alphaTag, ""));
}

}  // namespace OVToolkitUtilities::OVToolkitUtilities::RichText
