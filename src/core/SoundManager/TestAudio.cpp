/*
 * Gives demonstration buttons something to call: menu or game music through BackgroundMusic, a
 * random clip through the controller that AudioManager holds, and a change of scene. TestAudio
 * inherits the first three actions and adds the last.
 */
#include "core/SoundManager/TestAudio.h"

#include "core/SoundManager/AudioManager.h"
#include "core/SoundManager/BackgroundMusic.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"

namespace CoreUtils::SoundManager::Audio {

ENGINE_COMPONENT(TestGameAudio, "TestGameAudio");
ENGINE_COMPONENT(TestAudio, "TestAudio");

void TestGameAudio::Describe(engine::Fields<TestGameAudio>& fields) {
    fields.Add("sounds", &TestGameAudio::sounds);
    fields.Action("PlayMenuMelody", &TestGameAudio::PlayMenuMelody);
    fields.Action("PlayGameMelody", &TestGameAudio::PlayGameMelody);
    fields.Action("PlayRandomSound", &TestGameAudio::PlayRandomSound);
}

void TestGameAudio::PlayMenuMelody() {
    BackgroundMusic::PlayMainMenuBackgroundMusic();
}

void TestGameAudio::PlayGameMelody() {
    BackgroundMusic::PlayGameBackgroundMusic();
}

void TestGameAudio::PlayRandomSound() {
    const auto& controller = AudioManager::audioController();
    // Without a controller or with no clips a press does nothing. The empty list must be caught
    // before an index is drawn, as at() would throw.
    if (!controller || sounds.empty()) return;
    controller->PlayAudioClip2D(sounds.at(engine::Random::Get().Int(0, static_cast<int>(sounds.size()))));
}

void TestAudio::Describe(engine::Fields<TestAudio>& fields) {
    // Registers the inherited clip list and actions first, so both components offer them.
    TestGameAudio::Describe(fields.As<TestGameAudio>());
    fields.Action("LoadGameScene", &TestAudio::LoadGameScene);
}

void TestAudio::LoadGameScene() {
    engine::World::Get().LoadScene("GameTest");
}

}  // namespace CoreUtils::SoundManager::Audio
