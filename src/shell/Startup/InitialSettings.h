// The start of the whole app, on the first scene: it picks the language, makes the services that live for the whole
// run, plays the intro with its sounds and then goes on to the menu.
#pragma once

#include "core/SoundManager/AudioController.h"
#include "engine/audio/Clip.h"
#include "engine/audio/Sounds.h"
#include "engine/skeleton/Skeleton.h"

namespace Orvel::UpdateApp::Service {
class UpdateAppService;
}

namespace CoreUtils {

class InitialSettings : public engine::Component {
public:
    enum class Orientation { Landscape, Portrait };

    static void Describe(engine::Fields<InitialSettings>& fields);

    /// The hook by which the version check, once the app has one, holds back the next scene; it ends normally when
    /// the scene may load. Unset, nothing is awaited.
    static std::function<engine::Task<>()>& versionCheck();

    void DisablingAnalytics();
    void ExceptionInLanguages();
    virtual void SetAppOrientation();
    void EnableMultiTouches(bool state);
    void SetFPS(int framesPerSecond);
    void SetupSoundManager();
    void CreateSceneTransition();
    void CreateShelfData();
    void CreateBackgroundMusic();
    void CreateRateUpController();
    virtual void CreateLocalNotification();
    virtual void StartGame() = 0;
    virtual engine::Routine SetAnimation();
    void PlaySkeleton();
    void OnUserDefinedEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& event);
    void PlayIntroSkeletonSound(const std::string& clipFileName);
    void OnEndSkeleton(const engine::TrackEntry& entry);
    void RestoreSoundsVolume();
    void RestoreMusicVolume();
    void RestoreSfxVolume();
    engine::Routine LoadNewScene();
    /// The version check of the first scene's update scope; null without one.
    static Orvel::UpdateApp::Service::UpdateAppService* UpdateService();
    /// Whether there is a check to wait for: a hook, or an update scope with a version server.
    static bool HasVersionCheck();
    /// The first clip of `clips` with this name, or null.
    static std::shared_ptr<engine::Clip> PlayFromList(const std::string& fileName,
                                                      const std::vector<std::shared_ptr<engine::Clip>>& clips);

    bool _multitouchInitialState = false;
    std::vector<std::shared_ptr<engine::Clip>> audioFiles;  // found by the last part of their names
    Orientation orientation = Orientation::Landscape;
    std::shared_ptr<engine::SkeletonData> skeletalDataAsset;
    engine::Ref<engine::Skeleton> skeleton;  // made by `SetAnimation`
    std::string animationName = "intro";
    std::shared_ptr<SoundManager::Audio::AudioController> audioController;
    std::shared_ptr<engine::Clip> _introMainAudio;
    std::string sceneToLoad = "MainMenu";
    std::string firstNotificationInterval = "3.0.0.0";  // days.hours.minutes.seconds
    std::string repeatNotificationInterval = "4.0.0.0";
    std::string appTitleTranslationKey;
    bool _restoreSoundVolume = false;
    bool _forceUpdateEnabled = false;

protected:
    void Check() const override;
    void OnCreate() override;
    void OnStart() override;

    /// Clips of the intro play as music would: once, fading in and out over a second.
    static constexpr engine::PlayOptions kIntroMusic{.volume = 1, .loop = false, .fadeIn = 1, .fadeOut = 1};
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kTransitionSeconds = 1;

    engine::Skeleton& MakeIntroSkeleton();
    std::shared_ptr<engine::Clip> FindClip(const std::string& name) const { return PlayFromList(name, audioFiles); }

private:
    bool hasEnded = false;  // the intro animation completes once
};

/// The plain start: no last step of its own.
class IntroScene : public InitialSettings {
public:
    static void Describe(engine::Fields<IntroScene>& fields) {
        InitialSettings::Describe(fields.As<InitialSettings>());
    }
    void StartGame() override {}
};

}  // namespace CoreUtils
