// The one way the app changes scenes: a sound, a fade to a colour, the load, a fade back, and the scene that was left.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/SceneTransition/FadeOverlay.h"
#include "engine/audio/Clip.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace CoreUtils {

/// A persistent full-screen overlay (the template "SceneTransitionCanvas", sorting order 9999) whose image catches
/// every touch while a change runs; the back key still arrives. Waits are in game time; fades are OutQuad.
///
/// The routine operations are run by the caller on one of its own components, which may wait for them:
///
///     Start(SceneTransition::_instance().LoadSceneAsyncWithTransition("Game3", 1, SceneTransition::kBlack));
///
/// The part that loads runs on the service itself, so it finishes when the load takes the caller away. At a
/// duration d, `LoadSceneAsyncWithTransition` turns opaque over d/4, starts the load one frame after that, waits
/// for it, turns clear over d/4, and lets touches through one frame after that. A scene name that names no scene is
/// reported; the scene stays, `previouSceneName` is kept, and the overlay clears as after a load.
class SceneTransition : public engine::Component {
public:
    enum class OriginColorToFade { Black, White, Custom };
    static constexpr engine::Color kBlack{0, 0, 0, 1};

    static void Describe(engine::Fields<SceneTransition>& fields);

    /// The service; made from its template, as "[Scene Transition Controller]", when there is none.
    static SceneTransition& _instance();

    /// The whole change: sound, fade to opaque (through white without a colour), asynchronous load, fade back.
    engine::Routine LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                 std::optional<engine::Color> transitionColor = {});
    /// The same as one tween sequence that needs no caller: fade over d/2 (to clear when `transparent`), load at
    /// once, fade back over d/2. Touches are blocked for the whole duration.
    void LoadSceneWithTransition(std::string nameOfScene, bool transparent, float duration,
                                 std::optional<engine::Color> transitionColor = {});
    /// Only the load and the fade back over d/4: no sound, no colour change, no first fade.
    engine::Routine LoadSceneAsync(std::string nameOfScene, float duration);
    /// Records the scene being left and loads the new one in single mode, by the next frame.
    void LoadScene(const std::string& nameOfScene);
    /// As `LoadSceneAsyncWithTransition`, loading additively, then calls `actionWhenComplete`.
    engine::Routine LoadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                         std::optional<engine::Color> transitionColor = {},
                                                         std::function<void()> actionWhenComplete = {});
    /// As `LoadAdditiveSceneAsyncWithTransition`, unloading the named additive scene.
    engine::Routine UnloadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                           std::optional<engine::Color> transitionColor = {},
                                                           std::function<void()> actionWhenComplete = {});
    engine::Routine LoadAdditiveSceneAsync(std::string nameOfScene, float duration);
    engine::Routine UnloadSceneAsync(std::string nameOfScene, float duration);

    /// `Fade` to opaque or to clear.
    engine::Routine FadeIn(float duration);
    engine::Routine FadeOut(float duration);
    /// Raises `FadeStarted`, tweens the alpha to `to` over duration/2, and raises `FadeEnded` one frame plus
    /// duration/2 later.
    engine::Routine Fade(float to, float duration);
    /// A fixed flash, opaque and back over half a second each, without sound or load.
    engine::Routine TransitionFadeInOut();

    void PlayTransitionSound();
    /// The overlay's colour for the next fade: `transitionColor` or white, always fully clear.
    void SetTransitionImageColor(std::optional<engine::Color> transitionColor = {});
    /// Whether the overlay catches every touch.
    void SetRaycastTarget(bool state);
    void SetPreviousSceneName();

    /// For scene data and the driver: a 1 s black change as the menu makes it, run on the service itself.
    void OpenScene(std::string nameOfScene);

    engine::Image& imageForTransition() const { return FadeOverlay::FindImage(object()); }

    /// Both carry the target alpha, 1 or 0.
    engine::Event<float> FadeStarted;
    engine::Event<float> FadeEnded;

    engine::Color originColor{0, 0, 0, 0};  // the first colour when `originColorToFade` is Custom
    OriginColorToFade originColorToFade = OriginColorToFade::Black;
    /// The active scene when the last load or unload through the service began.
    std::string previouSceneName;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    enum class Change { Load, LoadAdditive, Unload };
    /// Steps shared by the transitions: sound, touches blocked, colour, fade to opaque.
    engine::Routine Cover(float duration, std::optional<engine::Color> transitionColor);
    engine::Routine ChangeScenes(std::string nameOfScene, float duration, Change change);
    /// Reports a name that no scene has.
    bool Known(const std::string& nameOfScene) const;

    std::shared_ptr<engine::Clip> _soundTransition;
};

}  // namespace CoreUtils
