/*
 * Drives scenes, the music switch and a skeleton's animation through a Stage, then asks the shared
 * Mixer what came of it. TakeStarted covers only the starts since it was last called, while
 * Playing gives what sounds now, so a kept track shows as no start but still playing.
 */
#include <gmock/gmock.h>

#include "core/SoundManager/BackgroundMusic.h"
#include "engine/audio/Mixer.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "gameplay/Common/BackgroundMusicController.h"
#include "support/Sound.h"

namespace Quillo {
namespace {

using CoreUtils::SoundManager::Audio::BackgroundMusic;
using engine::Mixer;
using testing::ElementsAre;

TEST(SceneMusic, EachSceneStartsItsTrackOrKeepsTheCurrentOne) {
    Stage stage;
    BackgroundMusicController::Instance();
    const std::pair<std::string, std::string> visits[] = {{"MainMenu", "music/MainMenu"},
                                                          {"ShelfScene", ""},
                                                          {"MainMenu", ""},
                                                          {"GameTest", ""},
                                                          {"Game99", ""},
                                                          {"MainMenu", ""},
                                                          {"Game16", "music/Game16"},
                                                          {"Game16", "music/Game16"},
                                                          {"ClearScene", ""},
                                                          {"MainMenu", "music/MainMenu"}};
    std::string current;
    for (const auto& [scene, starts] : visits) {
        SCOPED_TRACE(scene);
        stage.Open("[]", scene);
        stage.Wait(1.1f);
        // An empty entry means the previous track plays on, so current carries over. MainMenu
        // keeps its track through Game99 and back, but has to start it again after Game16 replaced
        // it. Game16 starts its track even when it is already the current one.
        if (!starts.empty()) current = starts;
        EXPECT_EQ(Mixer::Get().TakeStarted().size(), starts.empty() ? 0u : 1u);
        EXPECT_THAT(Mixer::Get().Playing(), ElementsAre(current));
    }
}

TEST(SceneMusic, ATrackChosenWhileMusicIsOffIsHeardOnceItIsSwitchedOn) {
    Stage stage("[{name: Services, AudioManager: {}, BackgroundMusic: {}}]");
    Mixer::Get().OpenLoopback();
    BackgroundMusicController::Instance();
    stage.Frames();
    BackgroundMusic::MuteBackgroundMusic(true);
    stage.Open("[]", "MainMenu");
    stage.Wait(1.5f);
    EXPECT_LT(Listen(stage).left, 0.001f);
    BackgroundMusic::MuteBackgroundMusic(false);
    stage.Wait(1);
    EXPECT_GT(Listen(stage).left, 0.01f);
}

TEST(AnimationSounds, OnlyTheFirstRecordThatMatchesTheEventPlays) {
    Stage stage(R"(
- name: Actor
  Skeleton: {skeleton: noisy}
  SoundHandlerForSkeletalAnimation:
    skeletalAnimation: .
    eventName: sound
    Sounds:
      - {animationName: other, audioClips: [wrong]}
      - {animationName: talk, useEventParameter: true, parameter: second, audioClips: [bell]}
      - {animationName: talk, audioClips: [pop]}
)");
    stage.Get<engine::SkeletonPlayer>("Actor").Play(0, "talk", false);
    stage.Wait(1.5f);
    // The event without the parameter second falls past the bell record to the plain talk record
    // and plays pop. The event that carries it stops at bell, so the plain record, which would
    // match too, adds no second pop.
    EXPECT_THAT(Mixer::Get().TakeStarted(), ElementsAre("pop", "bell"));
}

}  // namespace
}  // namespace Quillo
