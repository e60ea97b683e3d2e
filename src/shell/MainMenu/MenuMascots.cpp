/*
 * Moves the menu's decorative figures with tweens and per-frame routines. A press on Orvel drops a
 * bag and lifts him; the third press switches his tap target off, climbs until the camera no
 * longer sees him, then has a DelayedRespawner bring him back through Respawn, which waits for a
 * resting menu state. That round relies on a press counter, a lock flag and paired toggles of the
 * tap target. Tilly and the balloon share DoYoYoAnimation, while clouds, followers and the text
 * ticker run on their own.
 */
#include "shell/MainMenu/MenuMascots.h"

#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/time/Tweens.h"

using namespace engine;

ENGINE_COMPONENT(Quillo::MainMenu::UI::OrvelBag, "OrvelBag");
ENGINE_COMPONENT(Quillo::MainMenu::UI::OrvelController, "OrvelController");
ENGINE_COMPONENT(Quillo::MainMenu::UI::PulseScaler, "PulseScaler");
ENGINE_COMPONENT(Quillo::MainMenu::UI::TillyController, "TillyController");
ENGINE_COMPONENT(Quillo::MainMenu::UI::AirballonController, "AirballonController");
ENGINE_COMPONENT(Quillo::MainMenu::Cloud, "Cloud");
ENGINE_COMPONENT(Quillo::Follower, "Follower");

namespace Quillo::MainMenu::UI {

// With the limit at 2.17, a 2400 by 1080 screen (about 2.22) moves the figure and a 1920 by 1080
// one (about 1.78) does not. A height of zero returns before the division.
void TakeWideScreenPlace(const Ref<Object>& figure, const Ref<Object>& marker) {
    const Screen& screen = Screen::Get();
    if (!figure || !marker || screen.height() <= 0) return;
    if (static_cast<float>(screen.width()) / static_cast<float>(screen.height()) > OrvelController::kWideScreen) {
        figure->SetAnchoredPosition(marker->anchoredPosition());
    }
}

void OrvelBag::Describe(Fields<OrvelBag>& fields) {
    fields.Add("screenRT", &OrvelBag::screenRT);
    fields.Add("dropSound", &OrvelBag::dropSound);
    fields.Action("DropBag", &OrvelBag::DropBag);
}

void OrvelBag::OnStart() {
    initialAnchoredPosition = object().anchoredPosition();
    initialRoot = object().parent();
}

void OrvelBag::DropBag() {
    if (hasFallen) {
        LogWarning("Bag already dropped!");
        fallProcess.Stop();
    }
    if (dropSound) dropSound->Play();
    // The new parent comes before the fall, since the tween's goal of -250 is an anchored y and so
    // is measured under whatever parent the bag has.
    if (screenRT) object().SetParent(screenRT.get(), true);
    hasFallen = true;
    fallProcess = Start(FallProcess());
}

Routine OrvelBag::FallProcess() {
    tween::MoveAnchoredY(object(), kFallTo, kFallSeconds).Eased(Ease::Linear).Then(Owner(this), [this] {
        object().SetActive(false);
    });
    co_await NextFrame();
}

void OrvelBag::Respawn() {
    object().SetActive(true);
    fallProcess.Stop();
    hasFallen = false;
    // FallProcess ends a frame after launching its tween, so stopping the routine does not end a
    // fall under way; without this kill, the tween's callback could switch the revived bag off
    // again.
    tween::Kill(object());
    if (initialRoot) object().SetParent(initialRoot.get(), true);
    object().SetAnchoredPosition(initialAnchoredPosition);
}

void OrvelController::Describe(Fields<OrvelController>& fields) {
    fields.Add("bags", &OrvelController::bags);
    fields.Add("interactiveElement", &OrvelController::interactiveElement);
    fields.Add("respawner", &OrvelController::respawner);
    fields.Add("mainCamera", &OrvelController::mainCamera);
    fields.Add("screenStateController", &OrvelController::screenStateController);
    fields.Add("orvelFlyAwaySound", &OrvelController::orvelFlyAwaySound);
    fields.Add("orvelAppearSound", &OrvelController::orvelAppearSound);
    fields.Add("skeletonTransform", &OrvelController::skeletonTransform);
    fields.Add("longPhonePosition", &OrvelController::longPhonePosition);
    fields.Action("PressOrvel", &OrvelController::PressOrvel);
}

void OrvelController::OnCreate() {
    orvelRT = &object();
    if (bags.size() != 3) LogError("Orvel no have 3 bags!");
}

void OrvelController::OnStart() {
    TakeWideScreenPlace(skeletonTransform, longPhonePosition);
    initialAnchoredPosition = object().anchoredPosition();
}

// The count runs 0, 1, 2 and indexes the bags, so any list but one of three is refused. The press
// that finds it at 2 locks out further presses through _goPress and resets the count for the next
// round.
void OrvelController::PressOrvel() {
    if (_goPress || bags.size() != 3) return;
    const int dropped = tapCounts;
    if (bags[dropped]) bags[dropped]->DropBag();
    ++tapCounts;
    if (dropped < 2) {
        FlyUp();
        return;
    }
    _goPress = true;
    // A lift from the second press may still be running and would work against the climb in
    // FlyAwayProcess.
    anim.Kill();
    tapCounts = 0;
    FlyAway();
    if (orvelFlyAwaySound) orvelFlyAwaySound->Play();
}

// The goal is taken from where he is now, not from the last goal: pressed at y 100 in mid-lift, he
// heads for 250.
void OrvelController::FlyUp() {
    anim.Kill();
    anim = Sequence(Owner(this))
               .Append(tween::MoveAnchoredY(object(), object().anchoredPosition().y + kLift, kLiftSeconds))
               .Eased(Ease::OutQuart);
}

void OrvelController::FlyAway() {
    SwitchInteractiveElementController();
    Start(FlyAwayProcess());
}

// Climbs 8 units at the end of each frame while at least one corner is on screen. With no camera
// the loop ends at the first check and he vanishes where he is.
Routine OrvelController::FlyAwayProcess() {
    for (;;) {
        co_await EndOfFrame();
        if (!mainCamera || !RectTransformExtensions::IsVisibleFrom(*orvelRT, *mainCamera)) break;
        object().SetAnchoredPosition(object().anchoredPosition() + Vec2(0, kClimbPerFrame));
    }
    // The respawner brings him back; it lives on while he is switched off.
    if (respawner) respawner->StartDelayedSpawn(this, kRespawnSeconds);
    object().SetActive(false);
}

// This flips the state instead of setting it, so calls must come in pairs: one from FlyAway, one
// from Respawn. An extra call would leave the target reversed for later rounds.
void OrvelController::SwitchInteractiveElementController() {
    if (interactiveElement) interactiveElement->SetEnabled(!interactiveElement->enabled());
}

void OrvelController::Respawn() {
    // Holds its own menu reference, because the respawner may test the condition after this call
    // has returned. A missing menu counts as not resting.
    const auto resting = [menu = screenStateController] {
        return menu && (menu->CurrentState() == MainMenuState::FocusedOnIsland ||
                        menu->CurrentState() == MainMenuState::FocusedOnStartScreen);
    };
    if (!resting()) {
        if (respawner) respawner->StartDelayedSpawn(this, SpawnCondition(resting));
        return;
    }
    object().SetActive(true);
    for (const Ref<OrvelBag>& bag : bags) {
        if (bag) bag->Respawn();
    }
    object().SetAnchoredPosition(initialAnchoredPosition);
    // The resting test has just passed, so screenStateController cannot be null here.
    if (screenStateController->CurrentState() == MainMenuState::FocusedOnStartScreen) {
        // With a home y of 100 he starts at -899 and rises to 100 in three seconds, and the tap
        // target comes back when the rise ends. In the other state he reappears at home and can be
        // pressed at once.
        object().SetAnchoredPosition(initialAnchoredPosition - Vec2(0, kComeBackFrom));
        tween::MoveAnchored(object(), initialAnchoredPosition, kComeBackSeconds).Then(Owner(this), [this] {
            SwitchInteractiveElementController();
        });
        Start(AppearSoundDelayer());
    } else {
        SwitchInteractiveElementController();
        _goPress = false;
    }
}

// One real second before the sound and two more after it add up to the three seconds of the rise,
// so _goPress keeps presses out until about the time he arrives.
Routine OrvelController::AppearSoundDelayer() {
    co_await RealSeconds(1);
    if (orvelAppearSound) orvelAppearSound->Play();
    co_await Seconds(2);
    _goPress = false;
}

void TillyController::Describe(Fields<TillyController>& fields) {
    fields.Add("interactiveElementAnimator", &TillyController::interactiveElementAnimator);
    fields.Add("tapMoveDelta", &TillyController::tapMoveDelta);
    fields.Add("skeletonTransform", &TillyController::skeletonTransform);
    fields.Add("longPhonePosition", &TillyController::longPhonePosition);
}

void TillyController::OnCreate() {
    target = &object();
    if (!interactiveElementAnimator) interactiveElementAnimator = object().Get<Quillo::UI::ElementAnimator>();
    if (interactiveElementAnimator) {
        interactiveElementAnimator->StateChanged.Subscribe(
            Owner(this), [this](Quillo::UI::InteractiveElementAnimationState state, float duration) {
                AnimationStateChangeHandler(state, duration);
            });
    }
}

void TillyController::OnStart() {
    TakeWideScreenPlace(skeletonTransform, longPhonePosition);
}

void TillyController::AnimationStateChangeHandler(Quillo::UI::InteractiveElementAnimationState state, float duration) {
    if (state != Quillo::UI::InteractiveElementAnimationState::TapAnimation || !target) return;
    RectTransformExtensions::DoYoYoAnimation(*target, tapMoveDelta, duration);
}

void AirballonController::Describe(Fields<AirballonController>& fields) {
    fields.Add("clickSound", &AirballonController::clickSound);
}

void AirballonController::OnCreate() {
    airballonRT = &object();
    if (auto* element = object().Get<Quillo::UI::InteractiveElement>()) {
        element->Tapped.Subscribe(Owner(this), [this](Quillo::UI::InteractiveElement& sender) { TapHandler(sender); });
    }
}

void AirballonController::TapHandler(Quillo::UI::InteractiveElement&) {
    // DoYoYoAnimation takes the current y as its base, so a second bob begun halfway would settle
    // at the wrong height. The flag clears only in the completion callback.
    if (isAnimating) return;
    isAnimating = true;
    if (clickSound) clickSound->Play();
    RectTransformExtensions::DoYoYoAnimation(*airballonRT, kBob, kBobSeconds, [this] { isAnimating = false; });
}

void PulseScaler::Describe(Fields<PulseScaler>& fields) {
    fields.Add("config", &PulseScaler::config);
}

void PulseScaler::OnStart() {
    if (!config) config = std::make_shared<MainMenuConfig>();
    // The tween runs from the scale the object has at its start, so the minimum is set first. The
    // configured duration covers one way; swelling and shrinking back takes twice that.
    object().scale = Vec3(config->PlayButtonMinScale());
    scaleTween = tween::Scale(object(), Vec3(config->PlayButtonMaxScale()), config->PlayButtonPulseCycleDuration())
                     .Looped(Tween::kForever, LoopMode::BackAndForth);
}

}  // namespace Quillo::MainMenu::UI

namespace Quillo::MainMenu {

void Cloud::Describe(Fields<Cloud>& fields) {
    fields.Add("leftEnd", &Cloud::leftEnd);
    fields.Add("rightEnd", &Cloud::rightEnd);
}

void Cloud::OnStart() {
    Start(FlyProcess(Random::Get().Int(0, 2) == 1 ? Vec2(1, 0) : Vec2(-1, 0)));
}

Routine Cloud::FlyProcess(Vec2 direction) {
    for (;;) {
        co_await EndOfFrame();
        object().SetAnchoredPosition(object().anchoredPosition() + direction * Clock::Get().frameSeconds() * kSpeed);
        const float x = object().position().x;
        // Each marker sets a fixed direction rather than reversing the current one, so a cloud
        // still past the edge on the next frame keeps heading back.
        if (rightEnd && x >= rightEnd->position().x) {
            direction = Vec2(-1, 0);
        } else if (leftEnd && x <= leftEnd->position().x) {
            direction = Vec2(1, 0);
        }
    }
}

}  // namespace Quillo::MainMenu

namespace Quillo {

int RectTransformExtensions::CountCornersVisibleFrom(const Object& rectTransform, const Camera& camera) {
    const Rect rect = rectTransform.rect();
    const Affine toWorld = rectTransform.ToWorld();
    const Screen& screen = Screen::Get();
    int count = 0;
    for (const Vec2 corner : {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 pixel = camera.WorldToScreen(toWorld * corner);
        if (pixel.x >= 0 && pixel.x < static_cast<float>(screen.width()) && pixel.y >= 0 &&
            pixel.y < static_cast<float>(screen.height())) {
            ++count;
        }
    }
    return count;
}

Tween RectTransformExtensions::DoYoYoAnimation(Object& target, float delta, float duration,
                                               std::function<void()> completeCallback) {
    // Two back-and-forth loops of half the duration make one round trip: a delta of 25 over 2
    // seconds rises for 1 second and returns for 1.
    Tween yoyo = tween::MoveAnchoredY(target, target.anchoredPosition().y + delta, duration / 2)
                     .Looped(2, LoopMode::BackAndForth);
    if (completeCallback) yoyo = yoyo.Then(Owner(&target), std::move(completeCallback));
    return yoyo;
}

void Follower::Describe(Fields<Follower>& fields) {
    fields.Add("followingTarget", &Follower::followingTarget);
    fields.Add("onlyInEditMode", &Follower::onlyInEditMode);
}

void Follower::OnFrame(float) {
    // There is no scene editor, so one that follows only while editing never moves.
    if (!onlyInEditMode) Move();
}

void Follower::Move() {
    if (!followingTarget) {
        Log("Target for following is not assigned!");
        return;
    }
    object().SetPosition(followingTarget->position());
}

TickerForPopup::TickerForPopup(std::vector<Ref<Object>> texts, float pause)
    : _listOfTexts(std::move(texts)), _pauseBtwTexts(pause) {}

// Has to run before Execute can change anything: until then the count is 0 and NextIteration
// returns at once.
void TickerForPopup::StartSettings() {
    _countIteration = static_cast<int>(_listOfTexts.size());
    _currentIteration = 0;
    for (size_t index = 0; index < _listOfTexts.size(); ++index) {
        if (_listOfTexts[index]) _listOfTexts[index]->SetActive(index == 0);
    }
}

// The timer restarts from 0 as a slide begins, so the pause includes the 1.5 second slide. Any
// excess is dropped: a pause of 3 reached at 3.02 does not carry 0.02 over.
void TickerForPopup::Execute(float seconds) {
    _currentTime += seconds;
    if (_currentTime < _pauseBtwTexts) return;
    NextIteration();
    _currentTime = 0;
}

void TickerForPopup::NextIteration() {
    if (_countIteration == 0) return;
    const Ref<Object> leaving = _listOfTexts[_currentIteration];
    Vec3 home(0);
    if (leaving) {
        home = leaving->position();
        // After the slide the text is hidden and put back home, as its next turn reads its current
        // position as the place to slide to.
        tween::MoveX(*leaving, home.x - kSlide, kSlideSeconds).Then(Owner(leaving.get()), [leaving, home] {
            leaving->SetActive(false);
            leaving->SetPosition(home);
        });
    }
    _currentIteration = (_currentIteration + 1) % _countIteration;
    if (const Ref<Object> coming = _listOfTexts[_currentIteration]) {
        coming->SetActive(true);
        const Vec3 place = coming->position();
        // If the leaving text stood at x 540, this one starts at 1540. With no leaving text, home
        // is zero and the start is x 1000.
        coming->SetPosition({home.x + kSlide, place.y, place.z});
        tween::MoveX(*coming, place.x, kSlideSeconds);
    }
}

}  // namespace Quillo
