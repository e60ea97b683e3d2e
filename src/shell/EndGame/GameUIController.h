// A game's return button and back key: after a click and a short pause the game is left for the scene it was
// entered from, through the clearing scene when that was the menu. While the parents' gate is up only the click
// sounds.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/ui/Button.h"

class GameUIController : public engine::Component {
public:
    /// Long enough for the click to be heard before the screen darkens.
    static constexpr float kPauseBeforeLeaving = 0.3f;

    static void Describe(engine::Fields<GameUIController>& fields);

    void OnBackButtonClicked();
    /// The same return, without asking the gate.
    void OpenGallery();
    engine::Routine BackToMenu();
    void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);

    std::shared_ptr<engine::Clip> _clickSound;
    engine::Ref<engine::Button> returnButton;
    bool isOpeningGallery = false;  // a return is under way

private:
    void OnStart() override;
    void OnDestroy() override;
};
