/*
 * Plays a test tone through sources, sounds and music and checks what the mixer reports or what
 * can be heard. Most tests open a loopback output and measure its peaks with Listen; the others
 * rely on the mixer's bookkeeping, which goes on without an output. Time passes only through the
 * stage, so lengths and fades can be checked to a fraction of a second.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sounds.h"
#include "support/Sound.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Audio : testing::Test {
    // Comes first because the tone is made with it and the source is looked up in it.
    Stage stage{"[{name: Speaker, AudioSource: {}}]"};
    std::shared_ptr<Clip> tone = MakeTone(stage, "tone", 1);
    Mixer& mixer = Mixer::Get();
    Sounds& sounds = Sounds::Get();
    AudioSource& source = stage.Get<AudioSource>("Speaker");
};

TEST_F(Audio, ASourcePlaysForItsLengthOverItsPitchWithoutAnOutput) {
    // At double pitch the one-second tone lasts 0.5 seconds. It plays for 0.3, the paused second
    // does not count, and 0.15 more make 0.45, so it is still playing; at 0.55 it has ended.
    source.pitch = 2;
    source.PlayClip(tone);
    stage.Wait(0.3f);
    source.Pause();
    stage.Wait(1);
    source.Resume();
    stage.Wait(0.15f);
    EXPECT_TRUE(source.playing());
    stage.Wait(0.1f);
    EXPECT_FALSE(source.playing());
    EXPECT_THAT(mixer.TakeStarted(), ElementsAre("tone"));
}

TEST_F(Audio, ALoopIsHeardUntilItsObjectGoesAndAOneShotEndsInSilence) {
    mixer.OpenLoopback();
    source.loop = true;
    source.PlayClip(tone);
    stage.Wait(12);  // longer than all that a stream queues ahead
    EXPECT_GT(Listen(stage).left, 0.1f);
    source.object().Destroy();
    EXPECT_TRUE(Listen(stage).silent());

    sounds.PlaySound(tone);
    stage.Wait(0.7f);
    EXPECT_GT(Listen(stage).left, 0.1f);
    stage.Wait(0.2f);
    EXPECT_TRUE(Listen(stage).silent());
}

TEST_F(Audio, TheEffectsSwitchSilencesEveryPathButMusic) {
    mixer.OpenLoopback();
    source.PlayClip(tone);
    sounds.PlaySound(tone);
    sounds.PlayUiSound(tone);
    EXPECT_FALSE(Listen(stage).silent());
    // Switched while all three sounds are playing, so it acts on running sounds and not just on
    // new ones.
    mixer.effectsOn = false;
    EXPECT_TRUE(Listen(stage).silent());

    sounds.PlayMusic(tone, {.loop = true});
    const float full = Listen(stage).left;
    EXPECT_GT(full, 0.1f);
    // Volume changes reach music that is already playing, so the peak halves without a restart.
    sounds.musicVolume = 0.5f;
    EXPECT_NEAR(Listen(stage).left, full / 2, 0.02f);
}

TEST_F(Audio, TheBackgroundIsSilentAndTheSoundGoesOnAfterwards) {
    mixer.OpenLoopback();
    sounds.PlaySound(tone);
    stage.Frames();
    stage.engine->SetPaused(true);
    // Twice the length of the tone: had it run on unheard, nothing would be left to hear after the
    // pause.
    stage.Wait(2);
    EXPECT_TRUE(Listen(stage).silent());
    stage.engine->SetPaused(false);
    EXPECT_FALSE(Listen(stage).silent());
}

TEST_F(Audio, APositionedSourceIsHeardFromItsSide) {
    mixer.OpenLoopback();
    source.positioned = true;
    source.object().SetPosition({2, 0, 0});
    source.PlayClip(tone);
    const Peaks near = Listen(stage);
    EXPECT_GT(near.right, 2 * near.left);
    source.object().SetPosition({8, 0, 0});
    // Four times as far away, a quarter as loud: the level falls with the distance.
    EXPECT_NEAR(Listen(stage).right, near.right / 4, 0.01f);
}

TEST_F(Audio, NewMusicFadesInAsTheOldFadesOut) {
    // The loop matters, since the one-second tone would otherwise end before the fades do.
    const PlayOptions fading{.loop = true, .fadeIn = 1, .fadeOut = 2};
    const int first = sounds.PlayMusic(tone, fading);
    stage.Wait(1.5f);
    const int second = sounds.PlayMusic(tone, fading);
    stage.Wait(0.5f);
    // 0.5 of 2 seconds faded out leaves 0.75, and 0.5 of 1 second faded in gives 0.5. After 1.6
    // more seconds the old music is past its 2 and gone.
    EXPECT_NEAR(mixer.Find(first)->volume, 0.75f, 0.02f);
    EXPECT_NEAR(mixer.Find(second)->volume, 0.5f, 0.02f);
    stage.Wait(1.6f);
    EXPECT_FALSE(sounds.IsPlaying(first));
    EXPECT_TRUE(sounds.IsPlaying(second));
}

TEST_F(Audio, OnlyPersistentSoundsOutliveTheScene) {
    source.PlayClip(tone);
    sounds.PlaySound(tone);
    sounds.PlayUiSound(MakeTone(stage, "kept", 1), {.persistent = true});
    stage.Open("[]");
    EXPECT_THAT(mixer.Playing(), ElementsAre("kept"));
}

TEST_F(Audio, AClipThatDoesNotDecodeIsSilentForItsLength) {
    mixer.OpenLoopback();
    // The clip's length was set when it was made, so it still takes up its second after the file
    // is overwritten.
    std::ofstream(tone->file) << "not a sound";
    sounds.PlaySound(tone);
    EXPECT_TRUE(Listen(stage).silent());
    stage.Wait(1);
    EXPECT_THAT(mixer.Playing(), IsEmpty());
}

}  // namespace
}  // namespace engine
