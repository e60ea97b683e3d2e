// Runs the picture-puzzle game: a picture flies in and falls apart into four turned quarters; when the child has
// turned them all upright they grow back together into an animated reward, and the next picture comes.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/time/Ease.h"
#include "games/Game18/Game18IterationObject.h"
#include "games/Game18/Game18PuzzleController.h"

class HintManager;
namespace Quillo {
class ProcessBase;
}

class Game18Controller : public engine::Component {
public:
    static void Describe(engine::Fields<Game18Controller>& fields);

    engine::Routine StartIteration();
    engine::Routine ShufflePuzzles();
    engine::Routine CheckPuzzleComplete();
    engine::Routine ScalePuzzlesBack();
    engine::Routine FinishGame();
    engine::Routine PlaySoundWithDelay(std::shared_ptr<engine::Clip> audioClip, float delay);

    /// Cuts the picture's texture into four quarters and deals them to the pieces.
    void DivideAndAssignTextures(const engine::Picture& sprite);
    void ShuffleJoySounds();
    void HideSkeletalAnimations();
    static void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);
    void PlayRotateSound() { PlaySound(puzzleRotateSound); }
    void PlayPuzzleCorrect() { PlaySound(puzzleCorrectStateSound); }
    /// The cheer of this round; it plays nothing itself.
    std::shared_ptr<engine::Clip> PlayCompleteSound() const { return joySounds.at(iterationIndex); }
    /// The first piece not yet upright; none stops the hint.
    engine::Object* GetObjectToChoose();
    void UpdateHint();
    static void HideHint();
    void ResetPuzzles();
    void HidePuzzles();
    void BlockPuzzles();
    void EndCurrentIteration();

private:
    void Check() const override;
    void OnStart() override;

    std::shared_ptr<engine::Clip> puzzleRotateSound;
    std::shared_ptr<engine::Clip> puzzleArriveSound;
    std::shared_ptr<engine::Clip> puzzleCorrectStateSound;
    std::shared_ptr<engine::Clip> puzzleCompleteSound;
    std::shared_ptr<engine::Clip> puzzleScaleBackSound;
    std::vector<std::shared_ptr<engine::Clip>> joySounds;  // one per round, in an order shuffled at the start
    std::vector<Game18IterationObject> iterationObjects;
    std::vector<engine::Ref<Game18PuzzleController>> puzzles;  // lower left, upper left, lower right, upper right
    engine::Ref<engine::Sprite> parentRenderer;                // the whole picture
    std::vector<engine::Ref<engine::Object>> positionsInPuzzle;
    engine::Ref<engine::Object> moveFromPoint;
    engine::Ref<engine::Object> moveToPoint;
    engine::Curve puzzleArriveAnimType{engine::Ease::OutBack};
    engine::Curve puzzleDepartAnimType{engine::Ease::OutBack};
    float mainPuzzleMoveDuration = 2;
    engine::Ref<Quillo::ProcessBase> packsEndProcesses;
    engine::Ref<HintManager> hintManager;
    int puzzlesComplete = 0;  // upright pieces this round
    int iterationIndex = 0;
};
