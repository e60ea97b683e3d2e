/*
 * Drives the rounds as a chain of routines: StartGame starts NewIteration, which opens the stage,
 * fills the shelf and lets presses in. ButtonClicked judges a press, and a right one starts
 * EndIteration, which clears the stage and starts either the next NewIteration or FinishGame. The
 * routines share currentIterationIndex, which selects the musician, tune and right picture, and
 * touchBlocked, which keeps presses out while the stage changes. Waits are fixed times rather than
 * signals from the tweens, so a duration changed here has to be matched to the animation it
 * covers.
 */
#include "games/Game23/Game23Controller.h"

#include "core/SoundManager/BackgroundMusic.h"
#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "gameplay/Common/BackgroundMusicController.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

using namespace engine;

namespace Quillo {

namespace {

constexpr int kDecoyPool = 6;  // the decoys come from the first six rounds
constexpr int kSlots = 3;
constexpr int kEffectTrack = 1;
constexpr float kFirstWait = 1;
constexpr float kAfterMusic = 0.75f;
constexpr float kAfterCurtains = 0.5f;
// Must differ from track 1, on which ShowCharacter loops "idle", or a reaction would replace the
// playing instead of lying over it.
constexpr int kReactionTrack = 2;
constexpr float kNoSeconds = 0.7f;
constexpr float kHappySeconds = 1.2f;
constexpr float kReactionBlend = 0.15f;

/// The musician shakes its head or jumps for joy over its playing, then plays on. Only the look of a musician that
/// has such an animation: one that has only what the stage asks for just plays on.
Routine React(Ref<Skeleton> musician, std::string animation, float seconds) {
    if (!musician->data().FindAnimation(animation)) co_return;
    musician->Play(kReactionTrack, animation, false);
    co_await Seconds(seconds);
    // The musician may be gone after the wait, hence the second look at the reference. Blending to
    // an empty animation lets "idle" show through again.
    if (musician) musician->PlayEmpty(kReactionTrack, kReactionBlend);
}

bool ShowsAnInstrument(const Skeleton& skeleton) {
    const SkeletonData& data = skeleton.data();
    const auto holds = [&data](const std::string& slot) {
        // Checked first so that the search below is sure to find the slot and its result can be
        // dereferenced.
        if (!data.HasSlot(slot)) return false;
        const auto found = std::ranges::find(data.slots, slot, &Slot::name);
        return std::ranges::count(found->attachments, slot, &Attachment::name) > 0;
    };
    // The presence of "instrument-1" alone decides which set of names is required. ShowInstrument
    // makes the same choice by the same slot, so the two must be changed together.
    if (data.HasSlot("instrument-1")) {
        return holds("instrument-1") && holds("instrument-2") && data.HasSlot("contur-1") && data.HasSlot("contur-2");
    }
    return holds("instrument") && data.HasSlot("contur");
}

}  // namespace

ENGINE_COMPONENT(Game23Controller, "Game23Controller");

void Game23Controller::Describe(Fields<Game23Controller>& fields) {
    fields.Add("shelfObject", &Game23Controller::shelfObject);
    fields.Add("iterationObjects", &Game23Controller::iterationObjects);
    fields.Add("notesAppearSound", &Game23Controller::notesAppearSound).Required();
    fields.Add("_wrongSound", &Game23Controller::_wrongSound).Required();
    fields.Add("_rightSound", &Game23Controller::_rightSound).Required();
    fields.Add("packsEndProcesses", &Game23Controller::packsEndProcesses).Required();
    fields.Add("hintManager", &Game23Controller::hintManager).Required();
    fields.Add("_effect", &Game23Controller::_effect).Required();
    fields.Add("_moveCurtains", &Game23Controller::_moveCurtains);
    fields.Add("_curtainMoveSound", &Game23Controller::_curtainMoveSound).Required();
    fields.Add("currentIterationIndex", &Game23Controller::currentIterationIndex);
    fields.Add("showHideDuration", &Game23Controller::showHideDuration);
    fields.Add("instrumentHideDuration", &Game23Controller::instrumentHideDuration);
    fields.Add("delayAfterComplete", &Game23Controller::delayAfterComplete);
    fields.Add("shelfShowDuration", &Game23Controller::shelfShowDuration);
    fields.Add("touchBlocked", &Game23Controller::touchBlocked);
    fields.Action("StopHint", &Game23Controller::StopHint);
    fields.Action("ResetHint", &Game23Controller::ResetHint);
    fields.Action("BlockTouch", &Game23Controller::BlockTouch);
}

void Game23Controller::Check() const {
    // LoadShelf indexes the first kDecoyPool rounds without regard to how many there are, so a
    // shorter list has to be refused here.
    if (iterationObjects.size() < kDecoyPool) {
        throw std::invalid_argument(
            fmt::format("needs at least {} rounds, since the decoys come from the first {}, not {}", kDecoyPool,
                        kDecoyPool, iterationObjects.size()));
    }
    if (shelfObject.shelfSlots.size() != kSlots) {
        throw std::invalid_argument(
            fmt::format("the shelf needs {} slots, not {}", kSlots, shelfObject.shelfSlots.size()));
    }
    if (_moveCurtains.empty()) throw std::invalid_argument("the stage needs its curtains");
    for (size_t round = 0; round < iterationObjects.size(); ++round) {
        const Skeleton& musician = *iterationObjects[round].characterSkeleton;
        if (!musician.data().FindAnimation("idle")) {
            throw std::invalid_argument(fmt::format("the musician of round {} has no animation \"idle\"", round + 1));
        }
        if (!ShowsAnInstrument(musician)) {
            throw std::invalid_argument(fmt::format(
                "the musician of round {} needs the slots instrument and contur, or instrument-1, instrument-2, "
                "contur-1 and contur-2, each instrument slot with an attachment of its name",
                round + 1));
        }
    }
    if (!_effect->data().FindAnimation("firework")) throw std::invalid_argument("the effect needs a \"firework\"");
}

void Game23Controller::OnCreate() {
    for (Game23IterationObject& round : iterationObjects) {
        Game23IterationObject::Fade(*round.characterSkeleton, 0, 0);
        // Written directly as well, so that the musician's alpha is zero at once, whenever the
        // zero-length fade is applied.
        round.characterSkeleton->color.a = 0;
    }
}

void Game23Controller::OnStart() {
    Input::Get().multiTouch = false;
    Start(StartGame());
}

Routine Game23Controller::StartGame() {
    currentIterationIndex = 0;
    co_await Seconds(kFirstWait);
    touchBlocked = true;
    Start(NewIteration());
}

Routine Game23Controller::NewIteration() {
    Log("YOLO");
    // This reference is held across the waits, so iterationObjects must not grow or shrink while a
    // round runs.
    Game23IterationObject& round = iterationObjects.at(currentIterationIndex);
    round.ShowCharacter(showHideDuration);
    co_await Seconds(showHideDuration);

    PlaySound(_curtainMoveSound);
    // Each await lasts only about a frame, so the curtains start one after another but travel
    // together, and the tune begins while they are still opening.
    for (const Ref<MoveCurtains>& curtain : _moveCurtains) co_await curtain->MoveOutSide();

    PlayInstrumentMusic(round.characterSound);
    co_await NextFrame();

    // The pictures are swapped before the panel slides up, and correctIndex is set here, which
    // StartHint needs to find its target.
    LoadShelf();
    co_await NextFrame();

    shelfObject.ShowShelf(shelfShowDuration);
    co_await Seconds(shelfShowDuration);

    touchBlocked = false;
    StartHint();
}

void Game23Controller::LoadShelf() {
    // The right picture goes first, because the shelf takes the first entry as the answer.
    std::vector<std::shared_ptr<Picture>> sprites{iterationObjects.at(currentIterationIndex).instrumentSprite};
    std::vector<int> candidates;
    for (int i = 0; i < kDecoyPool; ++i) {
        if (i != currentIterationIndex) candidates.push_back(i);
    }
    // Draws without putting back, so no round is used twice. In round index 2 the candidates are
    // 0, 1, 3, 4, 5; drawing position 1 takes round 1 and leaves 0, 3, 4, 5 for the second decoy.
    // From round index 6 on, all six are candidates.
    for (int decoy = 0; decoy < kSlots - 1; ++decoy) {
        const auto drawn = candidates.begin() + Random::Get().Int(0, static_cast<int>(candidates.size()));
        sprites.push_back(iterationObjects.at(*drawn).instrumentSprite);
        candidates.erase(drawn);
    }
    shelfObject.LoadShelf(sprites);
}

void Game23Controller::ButtonClicked(int buttonIndex) {
    if (touchBlocked) {
        Log("TOUCH BLOCKED");
        return;
    }
    // Has to come before IsIndexCorrect, which is more than a query: for a wrong slot it starts a
    // wobble and marks the slot busy.
    if (shelfObject.IsBusy(buttonIndex)) {
        Log("TOUCH BLOCKED, OBJECT IS BUSY");
        return;
    }
    if (shelfObject.IsIndexCorrect(buttonIndex)) {
        hintManager->StopHint();
        Log("CORRECT");
        Start(EndIteration());
    } else {
        hintManager->ResetHint();
        PlaySound(_wrongSound);
        Log("FALSE");
        // Touch stays open after a wrong answer, so another slot can be tried while this one
        // wobbles.
        Start(React(iterationObjects.at(currentIterationIndex).characterSkeleton, "no", kNoSeconds));
    }
}

// With the default durations the waits add up to 1.3 + 1.5 + 0.75 + 0.5 = 4.05 seconds, plus about
// a frame for each curtain.
Routine Game23Controller::EndIteration() {
    Game23IterationObject& round = iterationObjects.at(currentIterationIndex);
    round.ShowInstrument(*this);
    Start(React(round.characterSkeleton, "happy", kHappySeconds));
    PlaySound(_rightSound);
    // NewIteration clears this again once the next shelf has come up.
    touchBlocked = true;
    shelfObject.FadeCorrectInstrument(instrumentHideDuration);
    co_await Seconds(instrumentHideDuration);

    _effect->object().SetActive(true);
    _effect->Play(kEffectTrack, "firework", false);
    // Comes after the wait for the picture's fade, because the end of the slide makes that picture
    // opaque again for the next round.
    shelfObject.HideShelf(shelfShowDuration);
    PlaySound(notesAppearSound);
    co_await Seconds(delayAfterComplete);

    _effect->object().SetActive(false);
    StopInstrumentMusic();
    co_await Seconds(kAfterMusic);

    PlaySound(_curtainMoveSound);
    for (const Ref<MoveCurtains>& curtain : _moveCurtains) co_await curtain->MoveInside();
    co_await Seconds(kAfterCurtains);

    Game23IterationObject::Fade(*round.characterSkeleton, showHideDuration, 0);
    // The fade just started is not waited for, so the next routine overlaps it. With six rounds,
    // index 5 ends the game and indexes 0 to 4 move on; the index is never raised past the last
    // round.
    if (currentIterationIndex == static_cast<int>(iterationObjects.size()) - 1) {
        Start(FinishGame());
    } else {
        ++currentIterationIndex;
        Start(NewIteration());
    }
}

Routine Game23Controller::FinishGame() {
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

void Game23Controller::PlaySound(const std::shared_ptr<Clip>& clip) {
    Sounds::Get().PlaySound(clip);
}

void Game23Controller::PlayInstrumentMusic(const std::shared_ptr<Clip>& clip) {
    // Ends a tune that is still looping, since its handle is about to be overwritten and could not
    // be stopped afterwards.
    StopInstrumentMusic();
    // The musician's tune takes the place of the game's own while it plays.
    BackgroundMusicController::Instance().MuteBackgroundMusic(false);
    instumentMusic = Sounds::Get().PlaySound(clip, {.volume = 1, .loop = true});
}

void Game23Controller::StopInstrumentMusic() {
    // Without a tune there is nothing to give back, so the background music's state is left alone.
    if (instumentMusic == Sounds::kNone) return;
    Sounds::Get().Stop(instumentMusic);
    instumentMusic = Sounds::kNone;
    // The argument works as "music on": PlayInstrumentMusic passes false to silence it. Here it is
    // true only if the music is not muted in the settings, so a muted game stays quiet after the
    // tune.
    BackgroundMusicController::Instance().MuteBackgroundMusic(
        !CoreUtils::SoundManager::Audio::BackgroundMusic::IsBackgroundMusicMuted());
}

void Game23Controller::StartHint() {
    hintManager->ChooseToShowTapHint(shelfObject.GetCorrectObject());
}

void Game23Controller::StopHint() {
    hintManager->StopHint();
}

void Game23Controller::ResetHint() {
    hintManager->ResetHint();
}

}  // namespace Quillo
