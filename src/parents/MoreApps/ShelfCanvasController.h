// The shelf button of the main menu: once the catalogue is ready it slides up into view with the badge and the top
// app's icon, and a press opens the scene "ShelfScene".
#pragma once

#include <memory>

#include "core/SoundManager/AudioController.h"
#include "engine/audio/Clip.h"
#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "parents/MoreApps/ShelfItemInfo.h"

namespace Orvel::MoreApps {

class ShelfCanvasController : public engine::Component {
public:
    static void Describe(engine::Fields<ShelfCanvasController>& fields);

    /// Prepares the button and slides it in once the catalogue is ready; checked every 3 s until then.
    virtual void CheckForShelf();
    void TryShowShelf() { CheckForShelf(); }
    engine::Routine ShowShelf(ShelfEntry shelfItemInfo);
    void ShowShelfSilently();
    void HideShelf();
    void OnShelfButtonPressed();
    virtual void ChangeSceneWithTransition(const std::string& sceneName);

    /// The button that started last; null before.
    static engine::Ref<ShelfCanvasController>& instance();
    static engine::Event<>& OnShelfButtonClicked();
    static engine::Event<>& OnShelfParentalGateOpened();
    static engine::Event<>& OnShelfParentalGatePassed();

    static constexpr float kCheckSeconds = 3;

    float _timer = kCheckSeconds;
    std::shared_ptr<CoreUtils::SoundManager::Audio::AudioController> audioController;
    std::shared_ptr<engine::Clip> clickSound;
    engine::Ref<engine::Object> shelfButtonRectTransform;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> badge;
    bool badgeShown = false;  // true once the button is prepared; the menu clears it

protected:
    void OnStart() override;
    void OnFrame(float seconds) override;

private:
    engine::RoutineHandle showShelf;
    engine::Tween sliding;
};

}  // namespace Orvel::MoreApps
