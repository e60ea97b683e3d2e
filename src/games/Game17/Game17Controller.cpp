/*
 * Runs the game as a chain of routines. NewIteration draws two colours, runs both roads through
 * all the pictures, settles them and brings the car in. PedalClicked then drives the car off, or
 * plays the wrong move and lets the child try again. The end of a drive counts the car and starts
 * the next round or the closing process. The round's colours live in leftIndex, rightIndex and
 * carIndex and must be drawn before the roads settle, while pedalsBlocked shuts out presses
 * between rounds and during a car's move.
 */
#include "games/Game17/Game17Controller.h"

#include <set>

#include "engine/audio/Sounds.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/time/Tweens.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

using namespace engine;

namespace {

constexpr int kCars = 3;
constexpr int kRoadsPerCar = 2;
constexpr int kCarHidden = -1;
constexpr int kCarShown = 3;
constexpr int kFront = 1;
constexpr int kBehind = 0;
constexpr float kHalfShown = 0.5f;
constexpr float kFirstWait = 1;
constexpr float kShowCarAfter = 0.2f;
constexpr float kDriveSeconds = 1.367f;
constexpr float kWrongSeconds = 0.833f;

const char* const kCarColors[] = {"car_brown", "car_cyan", "car_green", "car_purple", "car_red", "car_yellow"};

}  // namespace

ENGINE_COMPONENT(Game17Controller, "Game17Controller");

void Game17Controller::Describe(Fields<Game17Controller>& fields) {
    fields.Add("engineSound", &Game17Controller::engineSound).Required();
    fields.Add("carWrongMove", &Game17Controller::carWrongMove).Required();
    fields.Add("carCorrectMove", &Game17Controller::carCorrectMove).Required();
    fields.Add("carShowUp", &Game17Controller::carShowUp).Required();
    fields.Add("iterationSound", &Game17Controller::iterationSound).Required();
    fields.Add("roadVariation", &Game17Controller::roadVariation);
    fields.Add("pedalOnVariations", &Game17Controller::pedalOnVariations);
    fields.Add("pedalOffVariations", &Game17Controller::pedalOffVariations);
    fields.Add("leftRoad", &Game17Controller::leftRoad).Required();
    fields.Add("rightRoad", &Game17Controller::rightRoad).Required();
    fields.Add("leftRoadCopy", &Game17Controller::leftRoadCopy).Required();
    fields.Add("rightRoadCopy", &Game17Controller::rightRoadCopy).Required();
    fields.Add("leftPedal", &Game17Controller::leftPedal).Required();
    fields.Add("rightPedal", &Game17Controller::rightPedal).Required();
    fields.Add("colorIndexVariations", &Game17Controller::colorIndexVariations);
    fields.Add("carObject", &Game17Controller::carObject).Required();
    fields.Add("packsEndProcesses", &Game17Controller::packsEndProcesses).Required();
    fields.Add("hintManager", &Game17Controller::hintManager).Required();
    fields.Add("timeBetweenIterations", &Game17Controller::timeBetweenIterations);
    fields.Add("engineSoundVolume", &Game17Controller::engineSoundVolume);
}

// Three cars with two roads each use up six colours, and a draw removes its colour from the pool,
// so a smaller pool would run dry before the last round. A colour held twice could put the same
// colour on both roads.
void Game17Controller::Check() const {
    const std::set<int> pool(colorIndexVariations.begin(), colorIndexVariations.end());
    if (pool.size() != colorIndexVariations.size()) throw std::invalid_argument("a colour is in the pool twice");
    if (pool.size() < kCars * kRoadsPerCar) {
        throw std::invalid_argument(
            fmt::format("needs at least {} colours for its {} cars, not {}", kCars * kRoadsPerCar, kCars, pool.size()));
    }
    if (roadVariation.empty()) throw std::invalid_argument("needs a road picture for each colour");
    // The colour run in NewIteration shows a raised pedal for every road picture, even for colours
    // outside the pool, so this list must be at least as long.
    if (pedalOnVariations.size() < roadVariation.size()) {
        throw std::invalid_argument("needs a pedal picture for each road picture");
    }
    // A colour is used as an index into all three lists: with six pictures in each, 5 passes while
    // 6 and -1 are refused.
    for (int color : pool) {
        const auto known = [color](const auto& list) { return color >= 0 && color < static_cast<int>(list.size()); };
        if (!known(roadVariation) || !known(pedalOnVariations) || !known(pedalOffVariations)) {
            throw std::invalid_argument(fmt::format("colour {} lacks a road or a pedal picture", color));
        }
    }
}

void Game17Controller::OnStart() {
    Input::Get().multiTouch = false;
    HideCar();
    // NewIteration waits a second before it does anything, so the pedals must be shut already.
    pedalsBlocked = true;
    Start(NewIteration());
}

Routine Game17Controller::NewIteration() {
    co_await Seconds(kFirstWait);
    pedalsBlocked = true;
    GetRandomPair();
    SetCarColor();

    const int count = static_cast<int>(roadVariation.size());
    for (int i = 0; i < count; ++i) {
        // The right road runs through the pictures backwards. Six pictures give the pairs 0-5, 1-4
        // and so on to 5-0, which never match; with five, step 2 would put picture 2 on both
        // roads, so the right one takes picture 1.
        int r = count - 1 - i;
        if (r == i) r = i / 2;
        AnimateSpriteRenderer(*leftRoad, *leftRoadCopy, roadVariation[i]);
        leftPedal->picture = pedalOnVariations[i];
        AnimateSpriteRenderer(*rightRoad, *rightRoadCopy, roadVariation[r]);
        rightPedal->picture = pedalOnVariations[r];
        PlaySound(iterationSound);
        co_await Seconds(timeBetweenIterations);
    }

    // The run ends on the last picture at the left and the first at the right, whatever was drawn,
    // so one more cross-fade brings the roads to this round's colours.
    PlaySound(iterationSound);
    AnimateSpriteRenderer(*leftRoad, *leftRoadCopy, roadVariation.at(leftIndex));
    AnimateSpriteRenderer(*rightRoad, *rightRoadCopy, roadVariation.at(rightIndex));
    ResetPedals();

    // Awaited so that the hint, the open pedals and the engine loop come only once the car is
    // there.
    co_await AnimateShowCar();
    StartHint();
    pedalsBlocked = false;
    PlayLoopSound(engineSound);
}

Routine Game17Controller::AnimateShowCar() {
    PlaySound(carShowUp);
    carObject->object().SetActive(true);
    carObject->Play(0, "exit", false);
    // The first 0.2 seconds of the animation pass while the car still has its hidden order.
    co_await Seconds(kShowCarAfter);
    ShowCar();
    carObject->Queue(0, "idle", true);
}

void Game17Controller::GetRandomPair() {
    const auto draw = [this] {
        const auto at =
            colorIndexVariations.begin() + Random::Get().Int(0, static_cast<int>(colorIndexVariations.size()));
        const int color = *at;
        // Removing the colour keeps the two roads of a round different and stops a colour from
        // returning later: a pool of six shrinks to four, two and then none.
        colorIndexVariations.erase(at);
        return color;
    };
    leftIndex = draw();
    rightIndex = draw();
}

void Game17Controller::SetCarColor() {
    // The upper bound is left out, so this is an even choice between 0 and 1. The car always
    // matches one road, and since the two differ, just one pedal is right.
    carIndex = Random::Get().Int(0, 2) == 0 ? rightIndex : leftIndex;
    carObject->SetAttachment("base", GetCarColorByIndex(carIndex));
}

std::string Game17Controller::GetCarColorByIndex(int colorIndex) {
    if (colorIndex >= 0 && colorIndex < static_cast<int>(std::size(kCarColors))) return kCarColors[colorIndex];
    LogWarning("NO CAR COLOR FOUND");
    return "none";
}

void Game17Controller::AnimateSpriteRenderer(Sprite& mainSprite, Sprite& copySprite,
                                             std::shared_ptr<Picture> newSprite) {
    Sprite* front = &mainSprite;
    Sprite* back = &copySprite;
    // The main sprite's opacity tells whose turn it is. At 1 it is in front, so the copy takes the
    // new picture and rises to 1 while the main one sinks to 0.5; at the next call the main one is
    // below 1 and comes forward again.
    if (mainSprite.color.a >= 1) std::swap(front, back);
    // `front` is the picture that comes forward with the new colour.
    front->picture = std::move(newSprite);
    tween::Fade(*front, 1, timeBetweenIterations);
    tween::Fade(*back, kHalfShown, timeBetweenIterations);
    front->order = kFront;
    back->order = kBehind;
}

void Game17Controller::ShowCar() {
    carObject->order = kCarShown;
}

void Game17Controller::HideCar() {
    carObject->order = kCarHidden;
}

void Game17Controller::ResetPedals() {
    leftPedal->picture = pedalOnVariations.at(leftIndex);
    rightPedal->picture = pedalOnVariations.at(rightIndex);
}

void Game17Controller::PedalClicked(int buttonIndex) {
    if (pedalsBlocked) {
        Log("TOUCH BLOCKED");
        return;
    }
    // Shut before any move starts, so a second press cannot start another. After a wrong press
    // MoveWrong opens the pedals again; after a right one they stay shut until the next car has
    // arrived.
    pedalsBlocked = true;
    const bool right = buttonIndex == 1;
    const int roadColor = right ? rightIndex : leftIndex;
    (right ? rightPedal : leftPedal)->picture = pedalOffVariations.at(roadColor);
    Log("PEDAL CLICKED" + std::to_string(buttonIndex));
    // Colours are compared, not sides: with 4 on the left, 1 on the right and a car of colour 1,
    // button 1 is correct and button 0 is wrong.
    if (roadColor == carIndex) {
        // The loop runs on through wrong presses and ends here; the next round starts a new one.
        StopEngineSound();
        Start(right ? MoveCarRight() : MoveCarLeft());
        hintManager->StopHint();
    } else {
        Start(MoveWrong());
        hintManager->ResetHint();
    }
}

Routine Game17Controller::MoveCarLeft() {
    PlaySound(carCorrectMove);
    carObject->Play(0, "drives-left", false);
    // This fixed wait, not the animation itself, decides when the car is hidden and counted, so it
    // has to match the length of the drive. The pressed pedal stays down meanwhile, until the next
    // colour run or FinishGame changes its picture.
    co_await Seconds(kDriveSeconds);
    HideCar();
    carObject->Queue(0, "idle", true);
    CheckForIterationComplete();
}

Routine Game17Controller::MoveCarRight() {
    PlaySound(carCorrectMove);
    carObject->Play(0, "drives-right", false);
    co_await Seconds(kDriveSeconds);
    HideCar();
    carObject->Queue(0, "idle", true);
    CheckForIterationComplete();
}

// A wrong press is not counted: car and colours stay as they are, and the pedals rise and open
// after 0.833 seconds.
Routine Game17Controller::MoveWrong() {
    PlaySound(carWrongMove);
    carObject->Play(0, "wrong", false);
    carObject->Queue(0, "idle", true);
    co_await Seconds(kWrongSeconds);
    pedalsBlocked = false;
    ResetPedals();
}

void Game17Controller::CheckForIterationComplete() {
    // Counted before the comparison: the first two cars give 1 and 2 and lead to a new round, the
    // third gives 3 and ends the game.
    if (++iterationCount >= kCars) {
        Start(FinishGame());
    } else {
        Start(NewIteration());
    }
}

Routine Game17Controller::FinishGame() {
    // The indices still hold the last round's colours, so this raises the pedal that was pressed
    // last.
    ResetPedals();
    pedalsBlocked = true;
    Log("GAME FINISHED");
    co_await NextFrame();
    packsEndProcesses->StartProcess();
}

void Game17Controller::StartHint() {
    hintManager->ChooseToShowTapHint(carIndex == leftIndex ? &leftPedal->object() : &rightPedal->object());
}

void Game17Controller::StopHint() {
    hintManager->StopHint();
}

void Game17Controller::ResetHint() {
    hintManager->ResetHint();
}

void Game17Controller::PlaySound(const std::shared_ptr<Clip>& audioClip) {
    Sounds::Get().PlaySound(audioClip);
}

void Game17Controller::PlayLoopSound(const std::shared_ptr<Clip>& audioClip) {
    // StopEngineSound can reach the loop only through this id, so a running loop must be stopped
    // before another is started.
    engineSoundId = Sounds::Get().PlaySound(audioClip, {.volume = engineSoundVolume, .loop = true});
}

void Game17Controller::StopEngineSound() {
    Sounds::Get().Stop(engineSoundId);
}
