// Runs the fork-in-the-road game: two roads take on colours, a car of one of them arrives, and the child presses the
// pedal of the road in the car's colour to send it that way. Three cars make a game.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"

class HintManager;
namespace Quillo {
class ProcessBase;
}

class Game17Controller : public engine::Component {
public:
    static void Describe(engine::Fields<Game17Controller>& fields);

    engine::Routine NewIteration();
    engine::Routine AnimateShowCar();
    engine::Routine MoveCarLeft();
    engine::Routine MoveCarRight();
    engine::Routine MoveWrong();
    engine::Routine FinishGame();

    /// Draws the round's two colours, which never come back.
    void GetRandomPair();
    /// Paints the car in the colour of one of the two roads.
    void SetCarColor();
    /// The car's attachment for a colour; "none" for one it does not have.
    static std::string GetCarColorByIndex(int colorIndex);
    /// Cross-fades a road to a new picture; the road's two pictures take turns in front.
    void AnimateSpriteRenderer(engine::Sprite& mainSprite, engine::Sprite& copySprite,
                               std::shared_ptr<engine::Picture> newSprite);
    void ShowCar();
    void HideCar();
    void ResetPedals();
    /// Judges a press on a pedal: 1 is the right one.
    void PedalClicked(int buttonIndex);
    void CheckForIterationComplete();
    void StartHint();
    void StopHint();
    void ResetHint();
    static void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);
    void PlayLoopSound(const std::shared_ptr<engine::Clip>& audioClip);
    void PlayEngineSound() { PlayLoopSound(engineSound); }
    void StopEngineSound();
    void BlockPedals(bool status) { pedalsBlocked = status; }

private:
    void Check() const override;
    void OnStart() override;

    int engineSoundId = 0;
    std::shared_ptr<engine::Clip> engineSound;
    std::shared_ptr<engine::Clip> carWrongMove;
    std::shared_ptr<engine::Clip> carCorrectMove;
    std::shared_ptr<engine::Clip> carShowUp;
    std::shared_ptr<engine::Clip> iterationSound;                      // each step of the colour run, and the settling
    std::vector<std::shared_ptr<engine::Picture>> roadVariation;       // by colour
    std::vector<std::shared_ptr<engine::Picture>> pedalOnVariations;   // the pedal up, by colour
    std::vector<std::shared_ptr<engine::Picture>> pedalOffVariations;  // the pedal pressed, by colour
    engine::Ref<engine::Sprite> leftRoad, rightRoad;
    engine::Ref<engine::Sprite> leftRoadCopy, rightRoadCopy;  // under each road, for the cross-fade
    engine::Ref<engine::Sprite> leftPedal, rightPedal;
    std::vector<int> colorIndexVariations{0, 1, 2, 3, 4, 5};  // the colours not drawn yet
    engine::Ref<engine::Skeleton> carObject;
    engine::Ref<Quillo::ProcessBase> packsEndProcesses;
    engine::Ref<HintManager> hintManager;
    float timeBetweenIterations = 0.5f;  // seconds per step of the colour run, and of a cross-fade
    int leftIndex = 0;
    int rightIndex = 0;
    int carIndex = 0;
    bool pedalsBlocked = false;
    int iterationCount = 0;  // cars driven off
    float engineSoundVolume = 0.2f;
};
