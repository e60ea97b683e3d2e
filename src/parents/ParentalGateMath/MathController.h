// The sum on the gate's panel: two numbers, two answer slots with a blinking cursor, and the judging of an answer.
#pragma once

#include <functional>

#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace ParentalGateMathUtils {

class MathController : public engine::Component {
public:
    static constexpr int kNoInput = -1;
    static constexpr float kBlinkStep = 0.2f;  // seconds of each fade and each hold of the cursor

    static void Describe(engine::Fields<MathController>& fields);

    /// A new problem. `onMathCompleted` hears true for the right sum, false for any other two-digit number.
    void GenerateMathTask(std::function<void(bool)> onMathCompleted, bool isDifficult);
    void Input(int userInput);
    void CheckAnswer(int userAnswer);
    /// Empties the answer slots.
    void ClearAnswer();
    /// Shrinks the problem away and forgets its callback.
    void ClearTask();
    engine::Routine ShowTaskAgain(std::function<void()> onFinishAnimation);
    engine::Routine CorrectAnswerAnimation(std::function<void()> OnAnimationEnded);
    void SetMathImagesSize();

    int leftNumber() const { return _leftNumber; }
    int rightNumber() const { return _rightNumber; }
    int answer() const { return _answer; }

    /// Every picture of the problem in display order; the last two are the answer slots.
    std::vector<engine::Ref<engine::Image>> mathProblemImage;
    std::vector<std::shared_ptr<engine::Picture>> numbersSprite;  // by digit
    /// Tens and ones of the left number, of the right one, then the two answer slots.
    std::vector<engine::Ref<engine::Image>> numbersImage;
    bool hasInput = false;  // exactly one answer digit is shown
    engine::Ref<engine::Image> activeCursor;
    std::function<void(bool)> OnMathCompleted;
    int input = kNoInput;

private:
    enum Slot { LeftTens, LeftOnes, RightTens, RightOnes, FirstAnswer, SecondAnswer, kSlots };

    void Check() const override;
    void ShowDigit(Slot slot, int digit);
    engine::Image& CursorOf(Slot slot) const;
    void StopCursors();
    void Blink(engine::Image& cursor);

    int _leftNumber = 0, _rightNumber = 0, _answer = 0;
    engine::Tween blink;
};

}  // namespace ParentalGateMathUtils
