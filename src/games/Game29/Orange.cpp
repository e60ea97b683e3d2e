/*
 * Handles taps on the oranges, sends the climber off and makes taken oranges vanish. A tap on an
 * Orange goes through ClickedOrange and DisAppearOrange; a tap on a FinalOrange is passed to its
 * Orange, which then shrinks through EnableClickEffect. The Orange's `isClicked` stands for its
 * whole group, so a group gives one jump.
 */
#include "games/Game29/Orange.h"

#include "engine/time/Tweens.h"
#include "gameplay/Hint/HintManager.h"
#include "games/Game29/CharacterJump.h"
#include "games/Game29/Game29Controller.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kPressSeconds = 0.1f;
constexpr float kVanishSeconds = 0.25f;
constexpr float kShrunk = 0.5f;

// Grows x and y only, relative to the scale at the call: 1 swings between 1 and 1.05, with no end
// of its own.
void Pulse(Object& object) {
    tween::Scale(object, Vec3(Vec2(object.scale) * kPulseScale, object.scale.z), kPulseSeconds)
        .Looped(Tween::kForever, LoopMode::BackAndForth);
}

}  // namespace

ENGINE_COMPONENT(Orange, "Orange");
ENGINE_COMPONENT(FinalOrange, "FinalOrange");

void Orange::Describe(Fields<Orange>& fields) {
    fields.Add("positionToLand", &Orange::positionToLand);
    fields.Add("characterJump", &Orange::characterJump).Required();
    fields.Add("gameController", &Orange::gameController).Required();
    fields.Add("leftOranges", &Orange::leftOranges);
    fields.Add("disAppearSound", &Orange::disAppearSound).Required();
    fields.Add("audioSource", &Orange::audioSource).Required();
    fields.Add("hintManager", &Orange::hintManager).Required();
}

void Orange::Check() const {
    // CharacterJump tells its side by the sign of x and does not cheer at 0, so a landing spot
    // must lie left or right of the middle.
    if (positionToLand.x == 0) throw std::invalid_argument("its landing spot is on the middle line");
    if (leftOranges.size() == 2) throw std::invalid_argument("a group has one orange or three, not two");
    if (!object().Get<BoxCollider>()) throw std::invalid_argument("it needs a box collider to be tapped on");
    for (const Ref<Object>& other : leftOranges) {
        if (!other->Get<BoxCollider>() || !other->Get<FinalOrange>()) {
            throw std::invalid_argument(other->Path() + " needs a box collider and a FinalOrange");
        }
    }
}

void Orange::OnPointerDown(PointerEvent&) {
    if (isClicked) return;
    hintManager->ResetHint();
    tween::Scale(object(), kPulseScale, kPressSeconds);
}

void Orange::OnPointerUp(PointerEvent&) {
    if (isClicked) return;
    // Set before the jump, because each PlayerJump takes an orange off the controller's list and a
    // second tap must not take another.
    isClicked = true;
    ClickedOrange();
    DisAppearOrange();
}

void Orange::ClickedOrange() {
    characterJump->PlayerJump();
    tween::Scale(object(), 1.f, kPressSeconds);
}

void Orange::DisAppearOrange() {
    // With fewer than two grouped oranges nothing vanishes here; an orange tapped directly then
    // stays until OnTriggerEnter shrinks it.
    if (leftOranges.size() < 2) return;
    tween::Kill(object());
    PlayCustomSound(disAppearSound);
    // After EnableClickEffect the scale is already 0, so the group goes at once; after a direct
    // tap the orange normally still has its size and shrinks first.
    if (object().scale.x > kShrunk) {
        tween::Scale(object(), 0.f, kVanishSeconds).Eased(Ease::InOutBack).Then(this, [this] {
            Launch(VanishGroup());
        });
    } else {
        Launch(VanishGroup());
    }
}

Routine Orange::VanishGroup() {
    // Waits for each tween before starting the next: three oranges take 3 x 0.25 = 0.75 seconds.
    for (const Ref<Object>& other : leftOranges) co_await Vanish(*other);
}

Tween Orange::Vanish(Object& target) {
    PlayCustomSound(disAppearSound);
    return tween::Scale(target, 0.f, kVanishSeconds).Eased(Ease::InOutBack).Then(&target, [&target] {
        target.SetActive(false);
    });
}

void Orange::EnableClickEffect() {
    PlayCustomSound(disAppearSound);
    tween::Scale(object(), 0.f, kVanishSeconds).Eased(Ease::InOutBack).Then(this, [this] {
        DisAppearOrange();
        object().SetActive(false);
    });
}

void Orange::EnableOtherOranges() {
    for (const Ref<Object>& other : leftOranges) {
        other->Require<BoxCollider>().SetEnabled(true);
        other->Require<FinalOrange>().PulsingEffect();
    }
}

void Orange::PulsingEffect() {
    Pulse(object());
}

void Orange::PlayCustomSound(const std::shared_ptr<Clip>& clip) {
    // A clip asked for while another plays is dropped, not queued.
    if (audioSource->playing()) return;
    audioSource->PlayClip(clip);
}

void Orange::OnTriggerEnter(BoxCollider&) {
    EnableClickEffect();
}

void FinalOrange::Describe(Fields<FinalOrange>& fields) {
    fields.Add("clickableOrange", &FinalOrange::clickableOrange).Required();
    fields.Add("game29Controller", &FinalOrange::game29Controller).Required();
}

void FinalOrange::PulsingEffect() {
    Pulse(object());
}

void FinalOrange::OnPointerUp(PointerEvent&) {
    if (game29Controller->IsGameEnded() || clickableOrange->IsClicked()) return;
    // ClickedOrange does not look at the flag itself, so this path has to test and set it.
    clickableOrange->SetClicked();
    clickableOrange->ClickedOrange();
    clickableOrange->EnableClickEffect();
}

}  // namespace Quillo
