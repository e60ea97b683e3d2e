// A back button, and the back key, that leave a scene for the one it was entered from after a click and a short
// pause. While the parents' gate is up it does nothing.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

namespace Quillo {

class MoveToPreviousSceneButton : public engine::Component {
public:
    static constexpr float kPauseBeforeLeaving = 0.3f;

    static void Describe(engine::Fields<MoveToPreviousSceneButton>& fields);

    void BackToPreviousScene();
    engine::Routine BackToMenu();

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::AudioSource> clickSound;

private:
    void OnStart() override;
    void OnDestroy() override;

    bool isLeaving = false;  // a second press during the pause would start a second load
};

}  // namespace Quillo
