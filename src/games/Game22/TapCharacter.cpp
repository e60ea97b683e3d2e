/*
 * Answers a press on the character with its sound and one run of "tap", then returns it to looping
 * "idle". A flag drops further presses until a timer started with the animation has run out.
 */
#include "games/Game22/TapCharacter.h"

#include "engine/audio/Sounds.h"
#include "games/Game22/Game22Controller.h"

namespace Quillo::Game22 {

using namespace engine;

ENGINE_COMPONENT(TapCharacter, "TapCharacter");

void TapCharacter::Describe(Fields<TapCharacter>& fields) {
    fields.Add("_game22Controller", &TapCharacter::_game22Controller).Required();
}

void TapCharacter::OnPointerDown(PointerEvent&) {
    Log("PointerDOwn");
    PlayTapAnimation();
}

void TapCharacter::PlayTapAnimation() {
    const Game22IterationObject* character = _game22Controller->IterationObject();
    // Despite its name, _isClickable is true while a tap is still playing, so it blocks here; the
    // controller's IsClickable() has the opposite sense and must be true.
    if (!_game22Controller->IsClickable() || _isClickable || !character) return;
    PlaySound(character->TapSound);
    _isClickable = true;
    Start(EnableClick(character->TapSeconds()));
    character->skeletonObject->Play(0, "tap", false);
    character->skeletonObject->Queue(0, "idle", true);
}

Routine TapCharacter::EnableClick(float seconds) {
    co_await Seconds(seconds);
    _isClickable = false;
}

void TapCharacter::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    if (audioClip) Sounds::Get().PlaySound(audioClip);
}

}  // namespace Quillo::Game22
