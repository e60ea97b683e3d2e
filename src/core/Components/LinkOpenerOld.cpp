/*
 * Opens the maker's links from two sides: an action that buttons call with an id, and a tap on a
 * link inside the object's own label. Both launch OpenUrl, which lets one request through and then
 * holds the lock for a second.
 */
#include "core/Components/LinkOpenerOld.h"

#include "core/Components/MakerLinks.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/audio/Sounds.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kLockSeconds = 1;

}  // namespace

void LinkOpenerOld::Describe(engine::Fields<LinkOpenerOld>& fields) {
    fields.Add("_commonAudioClips", &LinkOpenerOld::_commonAudioClips);
    fields.Action("OnLinkPressed", &LinkOpenerOld::OnLinkPressed);
}

void LinkOpenerOld::OnLinkPressed(const std::string& urlID) {
    PlayClick();
    Launch(OpenUrl(urlID));
}

std::string LinkOpenerOld::FirstLetterToUpper(std::string str) {
    return CoreUtils::MakerLinks::FirstLetterToUpper(std::move(str));
}

void LinkOpenerOld::OnPointerClick(engine::PointerEvent& event) {
    const auto* label = object().Get<engine::Text>();
    if (!label) return;
    // A tap beside the links does nothing.
    if (const auto link = label->LinkAt(event.position)) Launch(OpenUrl(link->id));
}

engine::Routine LinkOpenerOld::OpenUrl(std::string urlID) {
    PlayClick();
    // Reads the lock and closes it in one step; a request that finds it closed ends here and
    // leaves the reopening to the one that closed it.
    if (!std::exchange(canOpenUrl, false)) co_return;
    const std::string address = CoreUtils::MakerLinks::AddressOf(urlID);
    // An unknown id opens nothing but still holds the lock for the full second.
    if (!address.empty()) OVToolkitUtilities::NativeBindings::MyNativeBindings::OpenURL(address);
    co_await engine::Seconds(kLockSeconds);
    engine::Log("CAN OPEN URL");
    canOpenUrl = true;
}

void LinkOpenerOld::PlayClick() const {
    // Without clips the opener works silently.
    if (_commonAudioClips) engine::Sounds::Get().PlaySound(_commonAudioClips->clickClip);
}

ENGINE_COMPONENT(LinkOpenerOld, "LinkOpenerOld");
