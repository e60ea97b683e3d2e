// Small changes of font, size or text object that some languages need, made once when the component first runs.
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

/// Thai takes a font of its own.
class ThaiFontChanger : public engine::Component {
public:
    static void Describe(engine::Fields<ThaiFontChanger>& fields);

private:
    void OnCreate() override;
    void OnStart() override;

    std::string defaultFont = "Quicksand Bold";
    std::string thaiFont = "Noto Looped Thai Bold";
    engine::Ref<engine::Text> _textLabel;
};

namespace Quillo {

/// Korean and Turkish titles need a smaller largest size to stay on one line.
class ChangeTextSize : public engine::Component {
public:
    static void Describe(engine::Fields<ChangeTextSize>& fields);

    static constexpr float kKoreanMaxSize = 85;
    static constexpr float kTurkishMaxSize = 96;

private:
    void OnStart() override;

    engine::Ref<engine::Text> text;
};

/// Arabic and Hebrew titles are separate text objects; the scene holds all three switched off.
class TextEnabler : public engine::Component {
public:
    static void Describe(engine::Fields<TextEnabler>& fields);
    /// Switches on the one that suits the current language. Nothing is switched off.
    void TitleText();

private:
    void OnStart() override { TitleText(); }

    engine::Ref<engine::Text> arabic;
    engine::Ref<engine::Text> hebrew;
    engine::Ref<engine::Text> defaultText;
};

}  // namespace Quillo
