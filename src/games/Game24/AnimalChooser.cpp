/*
 * Compares the pressed picture's animal with the controller's active one and plays out the answer.
 * A right press pulses the picture, then closes the game to presses, starts the animal's animation
 * and sends the shelf away. A wrong one wobbles the picture and frees it for another try.
 * SetAnimalResources readies the picture again for each round.
 */
#include "games/Game24/AnimalChooser.h"

#include "engine/audio/Sounds.h"
#include "engine/time/Tweens.h"
#include "gameplay/Hint/HintManager.h"
#include "games/Game24/AnimalController.h"
#include "games/Game24/CustomShelfDown.h"
#include "games/Game24/Game24Controller.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleQuarterSeconds = 0.15f;

}  // namespace

ENGINE_COMPONENT(AnimalChooser, "AnimalChooser");

void AnimalChooser::Describe(Fields<AnimalChooser>& fields) {
    fields.Add("animalsType", &AnimalChooser::animalsType);
    fields.Add("animalImage", &AnimalChooser::animalImage).Required();
    fields.Add("game24Controller", &AnimalChooser::game24Controller).Required();
    fields.Add("touchSound", &AnimalChooser::touchSound).Required();
    fields.Add("wrongSound", &AnimalChooser::wrongSound).Required();
    fields.Add("customShelfDown", &AnimalChooser::customShelfDown).Required();
    fields.Add("hintManager", &AnimalChooser::hintManager).Required();
}

void AnimalChooser::SetAnimalResources(AnimalsType type, std::shared_ptr<Picture> sprite) {
    isClicked = false;
    animalsType = type;
    animalImage->picture = std::move(sprite);
    animalImage->SetNativeSize();
}

void AnimalChooser::PlaySound(const std::shared_ptr<Clip>& clip) {
    Sounds::Get().PlaySound(clip);
}

void AnimalChooser::OnPointerDown(PointerEvent&) {
    Log("Yolo");
    if (!game24Controller->IsClickable || isClicked) return;
    isClicked = true;
    // Clears tweens left on the picture, so that they do not compete with the pulse or wobble
    // about to start.
    tween::Kill(object());
    if (animalsType == game24Controller->GetActiveAnimal()->GetAnimalsType()) {
        Right();
    } else {
        Wrong();
    }
}

void AnimalChooser::Right() {
    // Grows to 1.05 in 0.1 seconds; the win is handled at that peak, while the picture shrinks
    // back over another 0.1.
    tween::Scale(object(), kPulseScale, kPulseSeconds).Then(this, [this] {
        tween::Scale(object(), 1.f, kPulseSeconds);
        AnimalController* active = game24Controller->GetActiveAnimal();
        // The active animal is asked for again because it may have changed during the pulse; a
        // picture that no longer matches must not win.
        if (animalsType != active->GetAnimalsType()) return;
        hintManager->StopHint();
        PlaySound(touchSound);
        game24Controller->IsClickable = false;
        active->PlayAnimalAnimation();
        customShelfDown->MoveShelfOutOfScreen();
    });
}

void AnimalChooser::Wrong() {
    hintManager->ResetHint();
    PlaySound(wrongSound);
    // The wobble takes 0.6 seconds, and presses on this picture are ignored until its end clears
    // isClicked.
    Sequence(&object())
        .Append(tween::TurnLocal(object(), -kWobbleDegrees, kWobbleQuarterSeconds).Eased(Ease::Linear))
        .Append(tween::TurnLocal(object(), kWobbleDegrees, 2 * kWobbleQuarterSeconds).Eased(Ease::Linear))
        .Append(tween::TurnLocal(object(), 0, kWobbleQuarterSeconds).Eased(Ease::Linear))
        .Then(this, [this] { isClicked = false; });
}

}  // namespace Quillo
