// The smaller link opener, for labels and buttons: it knows only "privacy", "terms" and "contact_us".
#pragma once

#include "core/SoundManager/CommonAudioClips.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

class LinkOpenerOld : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Fields<LinkOpenerOld>& fields);

    void OnLinkPressed(const std::string& urlID);
    static std::string FirstLetterToUpper(std::string str);

private:
    void OnPointerClick(engine::PointerEvent& event) override;
    engine::Routine OpenUrl(std::string urlID);
    void PlayClick() const;

    bool canOpenUrl = true;
    std::shared_ptr<CoreUtils::CommonAudioClips> _commonAudioClips;
};
