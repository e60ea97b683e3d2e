/*
 * Leads each picture through its round. StartIteration flies it in, has it cut into quarters and
 * shuffles them; from then on the pieces drive the game, calling CheckPuzzleComplete when they
 * come upright and UpdateHint after each tapped turn. The fourth upright piece starts the ending:
 * the pieces grow back, the reward plays, and the end of the departing move calls
 * EndCurrentIteration. That clears the pieces and opens the next round or finishes the game.
 * iterationIndex selects both the picture and its cheer, so it may change only once the round is
 * over.
 */
#include "games/Game18/Game18Controller.h"

#include "core/Helpers/ListExtension.h"
#include "engine/audio/Sounds.h"
#include "engine/input/Input.h"
#include "engine/time/Tweens.h"
#include "gameplay/Hint/HintController.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

using namespace engine;

namespace {

constexpr size_t kPieces = 4;
constexpr float kShuffleAfter = 2;
constexpr float kShuffleStagger = 0.2f;
// The pieces' own code returns to the same 0.85 after each turn, so the two constants must change
// together.
constexpr float kDealtScale = 0.85f;
constexpr float kScaleBackSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(Game18Controller, "Game18Controller");

void Game18Controller::Describe(Fields<Game18Controller>& fields) {
    fields.Add("puzzleRotateSound", &Game18Controller::puzzleRotateSound).Required();
    fields.Add("puzzleArriveSound", &Game18Controller::puzzleArriveSound).Required();
    fields.Add("puzzleCorrectStateSound", &Game18Controller::puzzleCorrectStateSound).Required();
    fields.Add("puzzleCompleteSound", &Game18Controller::puzzleCompleteSound).Required();
    fields.Add("puzzleScaleBackSound", &Game18Controller::puzzleScaleBackSound).Required();
    fields.Add("joySounds", &Game18Controller::joySounds);
    fields.Add("iterationObjects", &Game18Controller::iterationObjects);
    fields.Add("puzzles", &Game18Controller::puzzles);
    fields.Add("parentRenderer", &Game18Controller::parentRenderer).Required();
    fields.Add("positionsInPuzzle", &Game18Controller::positionsInPuzzle);
    fields.Add("moveFromPoint", &Game18Controller::moveFromPoint).Required();
    fields.Add("moveToPoint", &Game18Controller::moveToPoint).Required();
    fields.Add("puzzleArriveAnimType", &Game18Controller::puzzleArriveAnimType);
    fields.Add("puzzleDepartAnimType", &Game18Controller::puzzleDepartAnimType);
    fields.Add("mainPuzzleMoveDuration", &Game18Controller::mainPuzzleMoveDuration);
    fields.Add("packsEndProcesses", &Game18Controller::packsEndProcesses).Required();
    fields.Add("hintManager", &Game18Controller::hintManager).Required();
}

void Game18Controller::Check() const {
    if (puzzles.size() != kPieces || positionsInPuzzle.size() != kPieces) {
        throw std::invalid_argument(fmt::format("needs {} pieces and {} places for them, not {} and {}", kPieces,
                                                kPieces, puzzles.size(), positionsInPuzzle.size()));
    }
    if (iterationObjects.empty()) throw std::invalid_argument("needs at least one picture");
    // PlayCompleteSound takes the cheer at the round's index, so a shorter list would run out.
    // Spare cheers are allowed; the shuffle decides which go unheard.
    if (joySounds.size() < iterationObjects.size()) {
        throw std::invalid_argument(fmt::format("needs a cheer for each of its {} pictures, not {}",
                                                iterationObjects.size(), joySounds.size()));
    }
    for (const Game18IterationObject& round : iterationObjects) {
        round.skeletalAnimation->data().RequireAnimation("animation");
        const auto& texture = round.puzzleSprite->texture();
        // Half of a side of 1 is 0 in whole numbers, which would leave quarters without any
        // pixels.
        if (!texture || texture->width() < 2 || texture->height() < 2) {
            throw std::invalid_argument(round.puzzleSprite->fullName() + " is too small to cut in four");
        }
    }
}

void Game18Controller::OnStart() {
    ShuffleJoySounds();
    Input::Get().multiTouch = false;
    iterationIndex = 0;
    Start(StartIteration());
    HideSkeletalAnimations();
}

Routine Game18Controller::StartIteration() {
    Log("STARTING ITERATION");
    const Game18IterationObject& round = iterationObjects.at(iterationIndex);
    Object& picture = parentRenderer->object();
    picture.SetPosition(moveFromPoint->position());
    parentRenderer->SetEnabled(true);
    parentRenderer->picture = round.puzzleSprite;
    PlaySound(puzzleArriveSound);
    // The whole picture gives way to its quarters in a single step on landing. The index is still
    // this round's, as it moves on only in EndCurrentIteration.
    tween::Move(picture, Vec3(0), mainPuzzleMoveDuration).Eased(puzzleArriveAnimType).Then(this, [this] {
        DivideAndAssignTextures(*iterationObjects.at(iterationIndex).puzzleSprite);
        parentRenderer->SetEnabled(false);
    });
    co_await NextFrame();
    // Counted from the start of the flight, not from the landing. The default flight also takes 2
    // seconds, so a longer mainPuzzleMoveDuration needs a longer wait here, or the pieces would
    // turn before they are dealt.
    co_await Seconds(kShuffleAfter);
    Start(ShufflePuzzles());
}

void Game18Controller::DivideAndAssignTextures(const Picture& sprite) {
    Log("DIVIDING INTO PUZZLES");
    const Texture& whole = *sprite.texture();
    // Whole-number halves: a picture 101 pixels wide gives quarters of 50 and loses its last
    // column.
    const int w = whole.width() / 2, h = whole.height() / 2;
    std::vector<std::shared_ptr<Texture>> quarters;
    for (int i = 0; i < 2; ++i) {
        // Goes up the left column, then up the right. For a texture of 512 by 256 the corners are
        // (0, 0), (0, 128), (256, 0) and (256, 128), and puzzles and positionsInPuzzle must be
        // listed in that same order.
        for (int j = 0; j < 2; ++j) quarters.push_back(whole.Cut(i * w, j * h, w, h));
    }
    for (size_t j = 0; j < kPieces; ++j) {
        Log("WORKING");
        Game18PuzzleController& piece = *puzzles[j];
        // The centred pivot lets a quarter turn in place, and keeping the picture's pixels per
        // unit keeps its size in the scene.
        piece.SetSprite(Picture::Create(quarters[j], Vec2(0.5f), sprite.pixelsPerUnit()));
        piece.transform().SetPosition(positionsInPuzzle[j]->position());
        piece.ScaleTo(kDealtScale);
    }
}

Routine Game18Controller::ShufflePuzzles() {
    Log("SHUFFLING PUZZLES ROTATION");
    for (const auto& piece : puzzles) {
        // Returns at once while the piece turns by itself, so the pieces overlap, 0.2 seconds
        // apart. The hint follows after 0.8 seconds, when a piece with three half-second turns may
        // still be moving.
        piece->ShuffleRotation();
        co_await Seconds(kShuffleStagger);
    }
    hintManager->ChooseToShowTapHint(GetObjectToChoose());
    co_await NextFrame();
}

Routine Game18Controller::CheckPuzzleComplete() {
    // Called once per piece that comes upright, so the first three calls only count. The fourth
    // sets the count back to zero for the next round and goes on to the ending.
    if (++puzzlesComplete < static_cast<int>(kPieces)) co_return;
    puzzlesComplete = 0;
    hintManager->StopHint();
    BlockPuzzles();
    co_await ScalePuzzlesBack();

    HidePuzzles();
    Log("ITERATION COMPLETE");
    PlaySound(puzzleCompleteSound);
    // The cheer waits for the completion sound to end. Its clip is fetched now, so a later change
    // of iterationIndex cannot swap it for another round's.
    Start(PlaySoundWithDelay(PlayCompleteSound(), puzzleCompleteSound->seconds));
    const Game18IterationObject& round = iterationObjects.at(iterationIndex);
    round.PlaySkeletalAnimation();
    co_await Seconds(round.skeletonTime);
    // The whole picture's sprite has been off since the deal, but its object still makes the move,
    // and the end of that move closes the round.
    tween::Move(parentRenderer->object(), moveToPoint->position(), mainPuzzleMoveDuration)
        .Eased(puzzleDepartAnimType)
        .Then(this, [this] { EndCurrentIteration(); });
}

// Going from 0.85 to 1 closes the gaps between the pieces, one after another, in about 0.8 seconds
// for the four.
Routine Game18Controller::ScalePuzzlesBack() {
    for (const auto& piece : puzzles) {
        piece->ScaleTo(1);
        PlaySound(puzzleScaleBackSound);
        co_await Seconds(kScaleBackSeconds);
    }
}

void Game18Controller::EndCurrentIteration() {
    ResetPuzzles();
    // The reward must be hidden before the index moves on, or the next round's would be hidden
    // instead.
    iterationObjects.at(iterationIndex).HideSkeletalAnimation();
    if (++iterationIndex >= static_cast<int>(iterationObjects.size())) {
        Start(FinishGame());
    } else {
        Start(StartIteration());
    }
}

Routine Game18Controller::FinishGame() {
    co_await NextFrame();
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

Routine Game18Controller::PlaySoundWithDelay(std::shared_ptr<Clip> audioClip, float delay) {
    co_await Seconds(delay);
    PlaySound(audioClip);
}

void Game18Controller::ShuffleJoySounds() {
    CoreUtils::CustomListExtension::ListExtension::Shuffle(joySounds);
}

void Game18Controller::HideSkeletalAnimations() {
    for (const Game18IterationObject& round : iterationObjects) round.HideSkeletalAnimation();
}

void Game18Controller::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    Sounds::Get().PlaySound(audioClip);
}

Object* Game18Controller::GetObjectToChoose() {
    for (const auto& piece : puzzles) {
        if (!piece->IsPuzzleCorrect()) return &piece->object();
    }
    // Reached when all pieces are upright, which also happens after the last correct tap; callers
    // then pass the null on to the hint manager.
    hintManager->StopHint();
    return nullptr;
}

void Game18Controller::UpdateHint() {
    hintManager->ChooseToShowTapHint(GetObjectToChoose());
}

void Game18Controller::HideHint() {
    HintController::HideHint();
}

void Game18Controller::ResetPuzzles() {
    for (const auto& piece : puzzles) piece->ResetPuzzle();
}

void Game18Controller::HidePuzzles() {
    for (const auto& piece : puzzles) piece->HideObject();
}

// An upright piece ignores taps anyway, but ResetPuzzle clears that state. This block outlasts the
// reset and holds until the next shuffle has finished turning the piece.
void Game18Controller::BlockPuzzles() {
    for (const auto& piece : puzzles) piece->BlockTouch(true);
}
