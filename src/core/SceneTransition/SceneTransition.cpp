/*
 * Runs scene changes behind an overlay that is created on first use and then found through one
 * shared reference. The routine forms cover the screen in the caller's routine, then launch the
 * rest on this component: the scene change, the fade back and the release of touches. Loading,
 * additive loading and unloading share one routine and differ in the request made to the world. A
 * second form plays its steps as a tween sequence instead. Both block touches before the first
 * fade and release them after the last.
 */
#include "core/SceneTransition/SceneTransition.h"

#include "engine/audio/Sounds.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"

namespace CoreUtils {

using namespace engine;

namespace {

constexpr const char* kTemplate = "templates/SceneTransitionCanvas";
constexpr const char* kObjectName = "[Scene Transition Controller]";
constexpr int kSortingOrder = 9999;
constexpr float kMenuSeconds = 1;      // the length of every change the menu makes
constexpr float kFlashSeconds = 0.5f;  // each half of `TransitionFadeInOut`

Ref<SceneTransition> s_internalInstance;

}  // namespace

ENGINE_COMPONENT(SceneTransition, "SceneTransition");

void SceneTransition::Describe(Fields<SceneTransition>& fields) {
    fields.Add("originColor", &SceneTransition::originColor);
    fields.Add("originColorToFade", &SceneTransition::originColorToFade);
    fields.Action("OpenScene", &SceneTransition::OpenScene);
    fields.Action("SetRaycastTarget", &SceneTransition::SetRaycastTarget);
    fields.Action("PlayTransitionSound", &SceneTransition::PlayTransitionSound);
}

SceneTransition& SceneTransition::_instance() {
    if (!s_internalInstance) {
        // Stored at once instead of waiting for OnStart, so a second call before the first run
        // finds this object and makes no other.
        s_internalInstance = FadeOverlay::Create(kTemplate, kObjectName).Require<SceneTransition>();
    }
    return *s_internalInstance;
}

void SceneTransition::OnCreate() {
    // A missing clip costs only a warning here; PlayTransitionSound then stays silent and the
    // changes run as usual.
    _soundTransition = Clip::Load("scene_transition");
    if (!_soundTransition) {
        LogWarning("There's no scene_transition sound in Resources folder. It's ok if it's done intentionally.");
    }
}

void SceneTransition::OnStart() {
    s_internalInstance = this;
    // The enum travels as a number that Settle reads as an OverlayStartColor, so both lists must
    // keep the same order.
    FadeOverlay::Settle(*this, kSortingOrder, static_cast<int>(originColorToFade), originColor);
    previouSceneName = World::Get().activeScene();
}

Routine SceneTransition::LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                      std::optional<Color> transitionColor) {
    co_await Cover(duration, transitionColor);
    co_await Launch(LoadSceneAsync(std::move(nameOfScene), duration));
}

void SceneTransition::LoadSceneWithTransition(std::string nameOfScene, bool transparent, float duration,
                                              std::optional<Color> transitionColor) {
    PlayTransitionSound();
    SetRaycastTarget(true);
    SetTransitionImageColor(transitionColor);
    Image& image = imageForTransition();
    // At duration 1 the image fades for 0.5 s, the load is requested, and the fade back takes
    // another 0.5 s without waiting for the load to finish. When transparent, both fades aim at 0,
    // so the image stays clear while it blocks touches.
    Sequence(this)
        .Append(FadeOverlay::FadeTo(image, transparent ? 0.f : 1.f, duration / 2))
        .Call(this, [this, name = std::move(nameOfScene)] { LoadScene(name); })
        .Append(FadeOverlay::FadeTo(image, 0, duration / 2))
        .Call(this, [this] { SetRaycastTarget(false); });
}

Routine SceneTransition::LoadSceneAsync(std::string nameOfScene, float duration) {
    return ChangeScenes(std::move(nameOfScene), duration, Change::Load);
}

void SceneTransition::LoadScene(const std::string& nameOfScene) {
    if (!Known(nameOfScene)) return;
    // Recorded before the load is requested, while the active scene is still the one being left;
    // an unknown name has already returned and keeps the old record.
    SetPreviousSceneName();
    (void)World::Get().LoadScene(nameOfScene);
}

Routine SceneTransition::LoadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                              std::optional<Color> transitionColor,
                                                              std::function<void()> actionWhenComplete) {
    co_await Cover(duration, transitionColor);
    co_await Launch(LoadAdditiveSceneAsync(std::move(nameOfScene), duration));
    // Reached after the fade back and the release of touches, also when the scene name was
    // unknown.
    if (actionWhenComplete) actionWhenComplete();
}

Routine SceneTransition::UnloadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                                std::optional<Color> transitionColor,
                                                                std::function<void()> actionWhenComplete) {
    co_await Cover(duration, transitionColor);
    co_await Launch(UnloadSceneAsync(std::move(nameOfScene), duration));
    if (actionWhenComplete) actionWhenComplete();
}

Routine SceneTransition::LoadAdditiveSceneAsync(std::string nameOfScene, float duration) {
    return ChangeScenes(std::move(nameOfScene), duration, Change::LoadAdditive);
}

Routine SceneTransition::UnloadSceneAsync(std::string nameOfScene, float duration) {
    return ChangeScenes(std::move(nameOfScene), duration, Change::Unload);
}

Routine SceneTransition::FadeIn(float duration) {
    return Fade(1, duration);
}

Routine SceneTransition::FadeOut(float duration) {
    return Fade(0, duration);
}

Routine SceneTransition::Fade(float to, float duration) {
    FadeStarted.Raise(to);
    FadeOverlay::FadeTo(imageForTransition(), to, duration / 2);
    // The tween plays during this wait, so the routine goes on about as it ends, with no pause at the target.
    co_await NextFrame();
    co_await Seconds(duration / 2);
    FadeEnded.Raise(to);
}

Routine SceneTransition::TransitionFadeInOut() {
    SetRaycastTarget(true);
    FadeOverlay::FadeTo(imageForTransition(), 1, kFlashSeconds);
    co_await Seconds(kFlashSeconds);
    // Touches come back when this second tween ends, about half a second after the routine itself
    // has finished.
    FadeOverlay::FadeTo(imageForTransition(), 0, kFlashSeconds).Then(this, [this] { SetRaycastTarget(false); });
}

void SceneTransition::PlayTransitionSound() {
    if (_soundTransition) Sounds::Get().PlayUiSound(_soundTransition, {.volume = 1, .persistent = true});
}

void SceneTransition::SetTransitionImageColor(std::optional<Color> transitionColor) {
    FadeOverlay::SetColor(imageForTransition(), transitionColor);
}

void SceneTransition::SetRaycastTarget(bool state) {
    FadeOverlay::Block(imageForTransition(), state);
}

void SceneTransition::SetPreviousSceneName() {
    previouSceneName = World::Get().activeScene();
}

void SceneTransition::OpenScene(std::string nameOfScene) {
    Launch(LoadSceneAsyncWithTransition(std::move(nameOfScene), kMenuSeconds, kBlack));
}

Routine SceneTransition::Cover(float duration, std::optional<Color> transitionColor) {
    PlayTransitionSound();
    SetRaycastTarget(true);
    // Must come before the fade, because setting the colour also sets the alpha to 0.
    SetTransitionImageColor(transitionColor);
    // Fade halves its argument again: a duration of 1 gives FadeIn 0.5 and a tween of 0.25 s.
    co_await FadeIn(duration / 2);
}

Routine SceneTransition::ChangeScenes(std::string nameOfScene, float duration, Change change) {
    // An unknown name skips the record and the load but not the fade back; otherwise the overlay
    // that Cover made opaque would stay over the screen and hold every touch.
    const bool known = Known(nameOfScene);
    if (known) SetPreviousSceneName();
    // Needed here too, since the load and unload routines can be run on their own, without Cover.
    SetRaycastTarget(true);
    if (known) {
        World& world = World::Get();
        const CompletionSource<bool> done =
            change == Change::Unload
                ? world.UnloadScene(nameOfScene)
                : world.LoadScene(nameOfScene, change == Change::Load ? LoadMode::Single : LoadMode::Additive);
        // Asks only whether the request has finished; the bool it delivers is not read, so the
        // fade back follows either value.
        co_await Until([done] { return done.done(); });
    }
    co_await FadeOut(duration / 2);
    SetRaycastTarget(false);
}

bool SceneTransition::Known(const std::string& nameOfScene) const {
    if (World::HasScene(nameOfScene)) return true;
    ReportFault(Label() + ": there is no scene '" + nameOfScene + "'; the current one stays");
    return false;
}

}  // namespace CoreUtils
