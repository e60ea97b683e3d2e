// A quarter of the picture-puzzle game's picture: each tap turns it a quarter turn clockwise until it stands upright.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"

class Game18Controller;

class Game18PuzzleController : public engine::Component, public engine::ColliderTapHandler {
public:
    static void Describe(engine::Fields<Game18PuzzleController>& fields);

    void OnColliderDown() override;
    engine::Routine RotateAndCheck();
    /// Turns the piece away by one to three quarter turns.
    void ShuffleRotation();
    engine::Routine RotatePuzzle(int rotateTimes);
    engine::Routine RotateRoutine();
    void CheckComplete();
    void PlayPuzzleCorrectAnimation();
    /// The shadow follows at half the scale.
    void ScaleTo(float targetValue);
    void ShowPuzzle();
    void HideObject();
    /// Upright, untouched and empty again.
    void ResetPuzzle();
    void SetSprite(std::shared_ptr<engine::Picture> sprite) { spriteRenderer->picture = std::move(sprite); }
    bool IsPuzzleCorrect() const { return puzzleCorrect; }
    void BlockTouch(bool status) { touchBlocked = status; }

private:
    void OnStart() override { touchBlocked = true; }

    engine::Ref<engine::Sprite> spriteRenderer;
    engine::Ref<engine::Object> puzzleShadow;
    engine::Ref<engine::Sprite> puzzleHighlite;  // starts fully transparent
    int rotations = 0;                           // quarter turns since the last reset, those of the shuffle too
    bool touchBlocked = false;
    engine::Ref<Game18Controller> game18Controller;
    bool puzzleCorrect = false;
};
