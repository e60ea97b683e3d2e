// Runs the stage game: a musician plays behind the opening curtains, and the child picks from the shelf the
// instrument it is playing. The instrument then shows in its hands, a firework goes off and the curtains close.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/skeleton/Skeleton.h"
#include "games/Game23/Game23IterationObject.h"
#include "games/Game23/Game23ShelfObject.h"
#include "games/Game23/MoveCurtains.h"

class HintManager;

namespace Quillo {

class ProcessBase;

class Game23Controller : public engine::Component {
public:
    static void Describe(engine::Fields<Game23Controller>& fields);

    /// A press on a shelf slot.
    void ButtonClicked(int buttonIndex);

    static void PlaySound(const std::shared_ptr<engine::Clip>& clip);
    void PlayInstrumentMusic(const std::shared_ptr<engine::Clip>& clip);
    void StopInstrumentMusic();
    void StartHint();
    void StopHint();
    void ResetHint();
    void BlockTouch(bool value) { touchBlocked = value; }

    engine::Routine StartGame();
    engine::Routine NewIteration();
    engine::Routine EndIteration();
    engine::Routine FinishGame();

    int CurrentIteration() const { return currentIterationIndex; }
    bool IsTouchBlocked() const { return touchBlocked; }
    const Game23ShelfObject& Shelf() const { return shelfObject; }
    const std::vector<Game23IterationObject>& Rounds() const { return iterationObjects; }

private:
    void Check() const override;
    void OnCreate() override;
    void OnStart() override;
    void LoadShelf();

    Game23ShelfObject shelfObject;
    std::vector<Game23IterationObject> iterationObjects;
    std::shared_ptr<engine::Clip> notesAppearSound;
    std::shared_ptr<engine::Clip> _wrongSound;
    std::shared_ptr<engine::Clip> _rightSound;
    engine::Ref<ProcessBase> packsEndProcesses;
    engine::Ref<HintManager> hintManager;
    engine::Ref<engine::Skeleton> _effect;
    std::vector<engine::Ref<MoveCurtains>> _moveCurtains;
    std::shared_ptr<engine::Clip> _curtainMoveSound;
    int currentIterationIndex = 0;
    float showHideDuration = 0.7f;
    float instrumentHideDuration = 1.3f;
    float delayAfterComplete = 1.5f;
    float shelfShowDuration = 1.3f;
    int instumentMusic = 0;
    bool touchBlocked = false;
};

}  // namespace Quillo
