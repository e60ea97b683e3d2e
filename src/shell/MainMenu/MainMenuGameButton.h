// The games island's icons, each of which launches its game when tapped, and the menu's parents' button.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/input/Handlers.h"
#include "engine/skeleton/UiSkeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/MainMenu/MainMenuStateSwitcher.h"

namespace Quillo {

/// A tap counts only on the resting island, with no launch under way, and without a drag.
class MainMenuGameButton : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::DragHandler,
                           public engine::PointerUpHandler {
public:
    static void Describe(engine::Fields<MainMenuGameButton>& fields);

    /// A launch is under way; shared by all the icons of the menu.
    static bool& s_isLaunched();

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnItemClicked();
    engine::Routine StartGameDelay();
    /// The length of the tap animation, in seconds; 0 when the icon has none.
    float PlayIconAnimationAndEnterGame();
    void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);
    void CheckForFinished();

    std::string gameSceneName = "Game";
    engine::Ref<engine::UiSkeleton> skeleton;
    engine::Ref<engine::UiSkeleton> platformSkeleton;
    std::shared_ptr<engine::Clip> _clickOnGameSound;
    engine::Ref<MainMenu::UI::MainMenuStateSwitcher> _mainMenuStateSwitcher;
    bool isPressed = false;
    bool isDragging = false;
    float dragThreshold = 100;  // pixels from the press that make it a drag
    engine::Vec2 initMousePosition{0};

    static constexpr float kLongerWaitSeconds = 3;  // Game2's icon plays a longer show

private:
    void OnStart() override;
};

/// Opens the parents' area after the gate, and tells the menu where to reopen.
class ForParentsButton : public engine::Component {
public:
    static void Describe(engine::Fields<ForParentsButton>& fields);

    engine::Ref<engine::AudioSource> _clickSound;
    engine::Ref<engine::Text> _title;
    std::string _thaiFont = "Noto Looped Thai Bold";
    engine::Ref<MainMenu::UI::MainMenuStateSwitcher> _mainMenuStateSwitcher;

private:
    void OnStart() override;
    void OnClick();
    void OnGatePassed();
};

/// Bobs its object up and down, for ever.
class DowloadingImageAnimation : public engine::Component {
public:
    static void Describe(engine::Fields<DowloadingImageAnimation>&) {}

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Quillo
