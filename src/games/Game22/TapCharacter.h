// Lets the child tap the character on stage, which answers with its tap animation and sound.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace Quillo {
class Game22Controller;
}

namespace Quillo::Game22 {

class TapCharacter : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Fields<TapCharacter>& fields);

    void OnPointerDown(engine::PointerEvent& event) override;
    /// Only while the character may be tapped and the last tap has played out.
    void PlayTapAnimation();
    static void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);

    engine::Ref<Game22Controller> _game22Controller;
    bool _isClickable = false;  // true while a tap plays

private:
    engine::Routine EnableClick(float seconds);
};

}  // namespace Quillo::Game22
