/*
 * Plays clips through the audio controller and checks the mixer's list of playing clips, the
 * loudness it puts out and the records kept in the preferences. The fixture's stage holds the
 * manager whose controller the tests use; SoundEffect calls receive that controller and keep lists
 * of codes by kind. A code returned by a play call is the handle with which that clip is later
 * paused, resumed or stopped. The last test works at a higher level, with melodies that give way
 * to each other across two scenes.
 */
#include <gmock/gmock.h>

#include "core/SoundManager/AudioManager.h"
#include "core/SoundManager/BackgroundMusic.h"
#include "core/SoundManager/CommonAudioClips.h"
#include "core/SoundManager/SoundEffect.h"
#include "core/SoundManager/TestAudio.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Prefs.h"
#include "support/Sound.h"

namespace CoreUtils::SoundManager::Audio {
namespace {

using engine::Mixer;
using engine::Prefs;
using testing::ElementsAre;

// Compared character for character with what the preferences hold, so a change of the storage
// format fails here.
const std::string kTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
const std::string kOne = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";

struct Controller : testing::Test {
    Stage stage{"[{name: Services, AudioManager: {}}]"};
    AudioController& audio = *AudioManager::audioController();
    ClipPtr tone = MakeTone(stage, "tone", 1);
};

TEST_F(Controller, StoresItsSettingsAsRecordsAndReadsThemBack) {
    // No setter has been called yet: the defaults are already stored once the controller exists.
    EXPECT_EQ(Prefs::Get().GetString("SoundManager.Audio.AudioController.musicEnabled"), kTrue);
    EXPECT_EQ(Prefs::Get().GetString("SoundManager.Audio.AudioController.soundVolume"), kOne);
    audio.SetMusicEnabled(false);
    audio.SetMusicVolume(0.3f);
    audio.SetSoundVolume(-2);

    // A second controller, given nothing by the first, has to find the values in the preferences.
    // The volume of -2 comes back as 0.
    const AudioController next;
    EXPECT_FALSE(next.IsMusicEnabled());
    EXPECT_TRUE(next.IsSoundEnabled());
    EXPECT_EQ(next.MusicVolume(), 0.3f);
    EXPECT_EQ(next.SoundVolume(), 0);
}

TEST_F(Controller, AStoredValueThatIsNotTheExpectedRecordIsRewritten) {
    // Garbage, the record of another type, a record cut to 40 characters and one with its first
    // character changed all give the fallback 1, which then replaces the stored text.
    for (const std::string& bad : {std::string(), std::string("?!"), kTrue, kOne.substr(0, 40), "B" + kOne.substr(1)}) {
        Prefs::Get().SetString("key", bad);
        EXPECT_EQ(SavableValue<float>("key", 1).Value(), 1) << bad;
        EXPECT_EQ(Prefs::Get().GetString("key"), kOne) << bad;
    }
    EXPECT_THROW(SavableValue<bool>("", true), std::invalid_argument);
}

TEST_F(Controller, MutingAChannelSilencesTheOutputOfThatChannelAlone) {
    Mixer::Get().OpenLoopback();
    audio.PlayMusicClip(tone, 2);
    const float full = Listen(stage).left;
    audio.SetMusicEnabled(false);
    EXPECT_TRUE(Listen(stage).silent());

    audio.PlayAudioClip2D(tone, 1, true);
    EXPECT_FALSE(Listen(stage).silent());
    audio.SetSoundEnabled(false);
    // A new volume on a muted channel must not make it audible.
    audio.SetSoundVolume(0.9f);
    EXPECT_TRUE(Listen(stage).silent());

    audio.SetMusicVolume(0.5f);
    // The volume set while the channel was off takes effect when it comes back on, at half the
    // loudness measured before muting.
    audio.SetMusicEnabled(true);
    EXPECT_NEAR(Listen(stage).left, full / 2, 0.02f);
}

TEST_F(Controller, EndedSourcesAreCollectedButPausedOnesOutliveEvenTheScene) {
    // Codes count up from 1 across sounds and music alike.
    EXPECT_EQ(audio.PlayAudioClip2D(tone), 1);
    EXPECT_EQ(audio.PlayAudioClip3D(tone, {1, 0, 0}, 5), 2);
    EXPECT_EQ(audio.PlayMusicClip(tone), 3);
    // Paused before the scene is replaced: the resume further down works only if the source
    // outlived both the new scene and the 2 s wait.
    audio.PausePlayingClip(3);
    stage.Open("[]");
    stage.Wait(2);
    audio.PlayAudioClip2D(nullptr);
    stage.Frames();
    EXPECT_EQ(stage.Find("AUDIO").GetAllBelow<engine::AudioSource>().size(), 2u);
    audio.ResumeClipIfInPause(3);
    EXPECT_TRUE(audio.IsMusicClipCodePlaying(3));
    audio.Dispose();
    stage.Frames();
    EXPECT_THAT(Mixer::Get().Playing(), ElementsAre());
}

TEST_F(Controller, OneVoiceAndOnePieceOfMusicPlayAtATime) {
    SoundEffect::PlayVoice(audio, MakeTone(stage, "first", 1));
    SoundEffect::PlayVoice(audio, MakeTone(stage, "second", 1));
    const int music = SoundEffect::PlayMusic(audio, tone);
    // A clip that is already playing as music is not started again, and the call returns -111 in
    // place of a new code.
    EXPECT_EQ(SoundEffect::PlayMusic(audio, tone), -111);
    SoundEffect::PlaySound(audio, CommonAudioClips::Load("CommonAudioClips")->clickClip);
    SoundEffect::StopAllSounds(audio);
    EXPECT_THAT(Mixer::Get().Playing(), ElementsAre("second", "tone"));
    SoundEffect::StopMusic(audio, music);
    EXPECT_GT(SoundEffect::PlayMusic(audio, tone), music);
}

TEST_F(Controller, EachKindKeepsTheCodesItStartedUntilEachIsStopped) {
    using Codes = std::vector<int>;
    const int firstVoice = SoundEffect::PlayVoice(audio, MakeTone(stage, "first", 1));
    const int secondVoice = SoundEffect::PlayVoice(audio, MakeTone(stage, "second", 1));
    EXPECT_EQ(SoundEffect::allPlayingVoiceIds(), Codes{secondVoice}) << "the first was stopped by the second";
    EXPECT_EQ(SoundEffect::lastPlayingVoiceId(), secondVoice);
    EXPECT_NE(firstVoice, secondVoice);

    const int firstMusic = SoundEffect::PlayMusic(audio, tone);
    const int secondMusic = SoundEffect::PlayMusic(audio, MakeTone(stage, "other", 1));
    EXPECT_EQ(SoundEffect::allPlayingMusicIds(), Codes{secondMusic});
    EXPECT_EQ(SoundEffect::lastPlayingMusicId(), secondMusic);
    EXPECT_NE(firstMusic, secondMusic);
    EXPECT_THAT(Mixer::Get().Playing(), ElementsAre("second", "other"));

    // Stopping all of a kind silences it and leaves its codes listed; stopping one by one takes each out.
    SoundEffect::StopAllVoice(audio);
    SoundEffect::StopAllMusic(audio);
    EXPECT_THAT(Mixer::Get().Playing(), ElementsAre());
    EXPECT_EQ(SoundEffect::allPlayingVoiceIds(), Codes{secondVoice});
    EXPECT_EQ(SoundEffect::allPlayingMusicIds(), Codes{secondMusic});
    SoundEffect::StopVoice(audio, secondVoice);
    SoundEffect::StopMusic(audio, secondMusic);
    EXPECT_EQ(SoundEffect::allPlayingVoiceIds(), Codes{});
    EXPECT_EQ(SoundEffect::allPlayingMusicIds(), Codes{});

    // Music stopped all at once starts again with the same clip.
    SoundEffect::PlayMusic(audio, tone);
    SoundEffect::StopAllMusic(audio);
    // Codes stay listed after StopAllMusic, but they must not count as playing: a refusal would
    // return -111 and fail this comparison.
    EXPECT_GT(SoundEffect::PlayMusic(audio, tone), secondMusic);
    EXPECT_THAT(Mixer::Get().Playing(), ElementsAre("tone"));
}

TEST(Melodies, TheGameMelodyPausesTheMenuMelodyWhichThenResumes) {
    Stage stage;
    BackgroundMusic::MuteBackgroundMusic(true);
    EXPECT_FALSE(BackgroundMusic::IsBackgroundMusicMuted());

    engine::World::Get().LoadScene("AudioTest");
    stage.Frames(2);
    stage.Get<TestAudio>("Demonstration").PlayMenuMelody();
    stage.Get<TestAudio>("Demonstration").LoadGameScene();
    stage.Frames(2);
    // The load has replaced the scene, so the object of the same name is looked up again, now with
    // another component.
    auto& demonstration = stage.Get<TestGameAudio>("Demonstration");
    demonstration.PlayGameMelody();
    demonstration.PlayGameMelody();
    EXPECT_THAT(Mixer::Get().Playing(), ElementsAre("music/Game1"));
    demonstration.PlayMenuMelody();
    EXPECT_THAT(Mixer::Get().Playing(), ElementsAre("music/MainMenu"));
    demonstration.PlayRandomSound();
    // Each melody was started once: the second call for the game melody started nothing new, and
    // the return to the menu melody resumed it.
    EXPECT_THAT(Mixer::Get().TakeStarted(), ElementsAre("music/MainMenu", "music/Game1", "click"));
}

}  // namespace
}  // namespace CoreUtils::SoundManager::Audio
