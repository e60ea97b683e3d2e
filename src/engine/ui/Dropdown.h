// A button that shows the chosen one of a list of options and, tapped, opens the list to choose another.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Button.h"

namespace engine {

class Dropdown;
class Image;
class Text;

struct DropdownOption {
    static void Describe(Fields<DropdownOption>& fields);

    std::string text;
    std::shared_ptr<Picture> picture;  // optional
};

/// The template of a row of the open list, and each row made from it. A tap on a row chooses its option.
class DropdownItem : public Button {
public:
    static void Describe(Fields<DropdownItem>& fields);
    void OnPointerClick(PointerEvent& event) override;

    Ref<Text> text;
    Ref<Image> image;   // optional
    Ref<Object> check;  // optional: shown on the row of the chosen option

    int index() const { return position; }

private:
    friend class Dropdown;
    Ref<Dropdown> owner;
    int position = -1;
};

/// `list` is an inactive object, normally a scroll view whose content holds the inactive `item`. While it is open
/// the list draws in front of everything, and a tap beside it closes it. See templates/dropdown.
class Dropdown : public Button {
public:
    /// The list's sorting order when it has no canvas of its own; the shield beside it lies just behind it.
    static constexpr int kListOrder = 30000;
    static void Describe(Fields<Dropdown>& fields);

    const std::vector<DropdownOption>& options() const { return choices; }
    /// Leaves the value at 0.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& more);

    int value() const { return chosen; }
    /// Kept within the options. A change shows in the caption before `onValueChanged` is raised.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Shows the chosen option in the caption; needed only after `options` was changed directly.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsShown() const { return shield.get() != nullptr; }

    Ref<Text> captionText;
    Ref<Image> captionImage;  // optional
    Ref<Object> list;
    Ref<DropdownItem> item;
    SceneEvent<int> onValueChanged;
    Event<int> ValueChanged;

    void OnPointerClick(PointerEvent& event) override;

protected:
    void Check() const override;
    void OnCreate() override;
    void OnDisable() override;

private:
    friend class DropdownItem;
    void Choose(int index);
    void Place();
    Routine ShowChosenRow();
    int Clamped(int index) const;

    std::vector<DropdownOption> choices;
    int chosen = 0;
    std::vector<Ref<Object>> rows;
    Ref<Object> shield;                          // catches the taps beside the open list
    std::optional<Object::Anchoring> listPlace;  // as the scene gave it
};

}  // namespace engine
