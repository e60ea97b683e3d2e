/*
 * Builds a sum, shows its digits as pictures, gathers a typed answer and reports on it.
 * GenerateMathTask draws the numbers and stores the callback; Input then collects digits in
 * `input`, moves the blinking cursor along and hands the value to CheckAnswer, which calls back.
 * ClearTask and ShowTaskAgain work as a pair around a new problem: the first shrinks the images to
 * nothing, the second brings them back. An answer is complete at two digits, so the numbers are
 * drawn to keep each sum between 21 and 88.
 */
#include "parents/ParentalGateMath/MathController.h"

#include "engine/base/Random.h"
#include "engine/time/Tweens.h"

namespace ParentalGateMathUtils {

namespace {

/// A whole number from `first` to `end` - 1, or `first` when the two are equal.
int Range(int first, int end) {
    return engine::Random::Get().Int(first, end);
}

constexpr float kImageStep = 0.2f;  // seconds of each image's fade and scale as the problem comes and goes

}  // namespace

ENGINE_COMPONENT(MathController, "MathController");

void MathController::Describe(engine::Fields<MathController>& fields) {
    fields.Add("mathProblemImage", &MathController::mathProblemImage);
    fields.Add("numbersSprite", &MathController::numbersSprite);
    fields.Add("numbersImage", &MathController::numbersImage);
}

// The other methods index without testing because of these checks: ShowDigit by digit, CursorOf
// into the first child, and ShowTaskAgain with `size() - 2`, which would wrap round to a huge
// unsigned number on a shorter list.
void MathController::Check() const {
    if (numbersSprite.size() != 10) throw std::runtime_error("numbersSprite needs a picture for each digit");
    if (numbersImage.size() != kSlots) throw std::runtime_error("numbersImage needs six images");
    if (mathProblemImage.size() < 2) throw std::runtime_error("mathProblemImage ends with the two answer slots");
    for (const Slot slot : {FirstAnswer, SecondAnswer}) {
        const auto& children = numbersImage[slot]->object().children();
        if (children.empty() || !children[0]->Get<engine::Image>()) {
            throw std::runtime_error("each answer slot needs a cursor image as its first child");
        }
    }
}

engine::Image& MathController::CursorOf(Slot slot) const {
    return numbersImage[slot]->object().children()[0]->Require<engine::Image>();
}

void MathController::GenerateMathTask(std::function<void(bool)> onMathCompleted, bool isDifficult) {
    input = kNoInput;
    OnMathCompleted = std::move(onMathCompleted);
    StopCursors();
    numbersImage[FirstAnswer]->picture = nullptr;
    numbersImage[SecondAnswer]->picture = nullptr;
    activeCursor = &CursorOf(FirstAnswer);

    // Both pairs are always drawn, so that the same seed gives the same problems at either difficulty.
    const int m = Range(1, 8);
    // `m` shares out the tens so that the sum keeps two digits. With m = 4 the left number has 1
    // to 3 tens and the right one 1 to 4, at most 38 + 40 = 78; with m = 1 the left has exactly
    // one ten and the right up to seven, at most 18 + 70 = 88.
    const int hardLeft = 10 * Range(1, m) + Range(1, 9);
    const int hardRight = 10 * Range(1, 9 - m);
    // 20 to 70 in whole tens plus 1 to 8, so the ones never carry and the sum lies between 21 and
    // 78.
    const int easyLeft = 10 * Range(2, 8);
    const int easyRight = Range(1, 9);
    _leftNumber = isDifficult ? hardLeft : easyLeft;
    _rightNumber = isDifficult ? hardRight : easyRight;
    _answer = _leftNumber + _rightNumber;

    ShowDigit(LeftTens, _leftNumber / 10);
    ShowDigit(LeftOnes, _leftNumber % 10);
    ShowDigit(RightTens, _rightNumber / 10);
    ShowDigit(RightOnes, _rightNumber % 10);
    // Hides the leading 0 of a one-digit right number.
    numbersImage[RightTens]->object().SetActive(_rightNumber >= 10);
    SetMathImagesSize();
    Blink(*activeCursor);
}

void MathController::ShowDigit(Slot slot, int digit) {
    numbersImage[slot]->picture = numbersSprite[digit];
}

void MathController::SetMathImagesSize() {
    for (const auto& image : numbersImage) {
        // An empty answer slot has no picture to take its size from.
        if (image->picture) image->SetNativeSize();
    }
}

void MathController::StopCursors() {
    for (const Slot slot : {FirstAnswer, SecondAnswer}) {
        engine::Image& cursor = CursorOf(slot);
        engine::tween::Kill(cursor);
        cursor.color.a = 0;
    }
    blink.Kill();
}

void MathController::Blink(engine::Image& cursor) {
    // `blink` holds one sequence at a time, so the old one ends before it is overwritten. A full
    // round is four steps of 0.2 seconds.
    blink.Kill();
    blink = engine::Sequence(&cursor)
                .Append(engine::tween::Fade(cursor, 1, kBlinkStep).Eased(engine::Ease::InOutSine))
                .Pause(kBlinkStep)
                .Append(engine::tween::Fade(cursor, 0, kBlinkStep).Eased(engine::Ease::InOutSine))
                .Pause(kBlinkStep)
                .Looped(engine::Tween::kForever);
}

void MathController::Input(int userInput) {
    // Typing 0, 4, 7 shows 0, then 4 in the same slot, and then makes 4 * 10 + 7 = 47.
    if (input == kNoInput || input == 0) {
        // A leading 0 is replaced by the next digit.
        input = userInput;
        ShowDigit(FirstAnswer, userInput);
        hasInput = true;
        StopCursors();
        activeCursor = &CursorOf(SecondAnswer);
        Blink(*activeCursor);
    } else {
        hasInput = false;
        StopCursors();
        input = input * 10 + userInput;
        ShowDigit(SecondAnswer, input % 10);
    }
    SetMathImagesSize();
    // Judging comes last, once the slots and `hasInput` are up to date, because the callback may
    // start a new problem that resets `input`.
    CheckAnswer(input);
}

void MathController::CheckAnswer(int userAnswer) {
    // Copied, since the callback may hand out a new problem with a new callback.
    const auto completed = OnMathCompleted;
    // A single digit fits neither branch, as no sum is below 21, so nothing is reported before the
    // second one.
    if (userAnswer == _leftNumber + _rightNumber) {
        if (completed) completed(true);
    } else if (userAnswer >= 10 && userAnswer <= 99) {
        if (completed) completed(false);
    }
}

void MathController::ClearAnswer() {
    input = kNoInput;
    hasInput = false;
    StopCursors();
    numbersImage[FirstAnswer]->picture = nullptr;
    numbersImage[SecondAnswer]->picture = nullptr;
    activeCursor = &CursorOf(FirstAnswer);
    SetMathImagesSize();
    Blink(*activeCursor);
}

void MathController::ClearTask() {
    // With the callback gone, a digit that arrives while the problem shrinks is judged but
    // reported to nobody.
    OnMathCompleted = nullptr;
    for (const auto& image : mathProblemImage) {
        engine::tween::Fade(*image, 0, kImageStep).Eased(engine::Ease::InBack);
        engine::tween::Scale(image->object(), 0, kImageStep).Eased(engine::Ease::InBack);
    }
    StopCursors();
}

engine::Routine MathController::ShowTaskAgain(std::function<void()> onFinishAnimation) {
    constexpr float kFirstPause = 0.3f, kBetweenImages = 0.1f, kLastPause = 0.1f;
    // With seven images the callback comes after 0.3 + 5 * 0.1 + 0.1 = 0.9 seconds.
    co_await engine::Seconds(kFirstPause);
    const size_t slotsFrom = mathProblemImage.size() - 2;
    for (size_t index = 0; index < mathProblemImage.size(); ++index) {
        engine::Image& image = *mathProblemImage[index];
        engine::tween::Fade(image, 1, kImageStep);
        if (index < slotsFrom) {
            engine::tween::Scale(image.object(), 1, kImageStep);
            co_await engine::Seconds(kBetweenImages);
        } else {
            // ClearTask left the slot at scale 0. It gets its full size at once and only fades in,
            // with no pause between the two slots.
            image.object().scale = engine::Vec3(1);
        }
    }
    co_await engine::Seconds(kLastPause);
    if (onFinishAnimation) onFinishAnimation();
}

engine::Routine MathController::CorrectAnswerAnimation(std::function<void()> OnAnimationEnded) {
    constexpr float kGrowth = 1.1f, kHalf = 0.25f;
    for (const auto& image : mathProblemImage) {
        engine::Object& shown = image->object();
        engine::Sequence(&shown)
            .Append(engine::tween::Scale(shown, kGrowth, kHalf).Eased(engine::Ease::InBack))
            .Append(engine::tween::Scale(shown, 1, kHalf).Eased(engine::Ease::OutBack));
    }
    // The tweens run on their own; this wait matches their two halves, 0.5 seconds, so the
    // callback follows the end of the pulse.
    co_await engine::Seconds(2 * kHalf);
    if (OnAnimationEnded) OnAnimationEnded();
}

}  // namespace ParentalGateMathUtils
