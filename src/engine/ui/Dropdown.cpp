/*
 * Opens a list of choices on a click and keeps the chosen index and the caption in step. Show
 * copies the model item once per choice, lets Place fit the list to the screen and lays a shield
 * behind it that closes the list when clicked. A clicked row goes through its owner's Choose,
 * which sets the value and calls Hide; Hide destroys the rows and the shield. The model item
 * itself stays inactive and serves only to be copied.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_COMPONENT(DropdownItem, "DropdownItem");
ENGINE_COMPONENT(Dropdown, "Dropdown");

void DropdownOption::Describe(Fields<DropdownOption>& fields) {
    fields.Add("text", &DropdownOption::text);
    fields.Add("picture", &DropdownOption::picture);
}

void DropdownItem::Describe(Fields<DropdownItem>& fields) {
    Button::Describe(fields.As<Button>());
    fields.Add("text", &DropdownItem::text);
    fields.Add("image", &DropdownItem::image);
    fields.Add("check", &DropdownItem::check);
}

void DropdownItem::OnPointerClick(PointerEvent& event) {
    Button::OnPointerClick(event);
    // The base raises the click events first, and the state is asked again afterwards, so a
    // handler that switches the row off also prevents the choice.
    if (event.button == MouseButton::Left && IsInteractable() && owner) owner->Choose(position);
}

void Dropdown::Describe(Fields<Dropdown>& fields) {
    Button::Describe(fields.As<Button>());
    fields.Add("options", &Dropdown::choices);
    fields.Add("value", &Dropdown::chosen);
    fields.Add("captionText", &Dropdown::captionText);
    fields.Add("captionImage", &Dropdown::captionImage);
    fields.Add("list", &Dropdown::list).Required();
    fields.Add("item", &Dropdown::item).Required();
    fields.Add("onValueChanged", &Dropdown::onValueChanged);
    fields.Action("Show", &Dropdown::Show);
    fields.Action("Hide", &Dropdown::Hide);
    fields.Action("SetValue", &Dropdown::SetValue);
}

void Dropdown::Check() const {
    // The search starts at the item's parent, so the list cannot be its own item. A missing item
    // or list ends in the same error.
    Object* above = item ? item->object().parent() : nullptr;
    while (above && above != list.get()) above = above->parent();
    if (!above) throw std::runtime_error("the dropdown's item must lie inside its list");
}

void Dropdown::OnCreate() {
    chosen = Clamped(chosen);
    if (list) list->SetActive(false);
    if (item) item->object().SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    // The shield hangs from the outermost canvas and not from the dropdown, so without this it
    // would stay and keep taking touches.
    Hide();
}

int Dropdown::Clamped(int index) const {
    // Without choices the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    return choices.empty() ? 0 : std::clamp(index, 0, static_cast<int>(choices.size()) - 1);
}

void Dropdown::ClearOptions() {
    choices.clear();
    chosen = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) choices.push_back({text, nullptr});
    // The chosen index stays as it is, so the first option added to an empty dropdown becomes the
    // caption without any event.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
    choices.insert(choices.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    // Clamping comes before the comparison: with 3 choices, a 9 counts as 2 and raises nothing if
    // 2 is already chosen.
    index = Clamped(index);
    if (index == chosen) return;
    SetValueWithoutNotify(index);
    onValueChanged.Raise(chosen);
    ValueChanged.Raise(chosen);
}

void Dropdown::SetValueWithoutNotify(int index) {
    chosen = Clamped(index);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // With no choices the index is 0 and fails this test, which empties the caption.
    const DropdownOption* shown = chosen < static_cast<int>(choices.size()) ? &choices[chosen] : nullptr;
    if (captionText) captionText->SetText(shown ? shown->text : "");
    if (captionImage) {
        captionImage->picture = shown ? shown->picture : nullptr;
        captionImage->SetEnabled(captionImage->picture != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    Button::OnPointerClick(event);
    if (event.button == MouseButton::Left && IsInteractable()) Show();
}

void Dropdown::Show() {
    if (!running() || IsShown() || !IsInteractable() || !list || !item || choices.empty()) return;
    // Place may change the anchoring, so the scene's own is remembered at the first opening and
    // each later one begins from it.
    if (!listPlace) listPlace = list->anchoring;
    list->anchoring = *listPlace;
    list->SetActive(true);

    Object& model = item->object();
    for (int index = 0; index < static_cast<int>(choices.size()); ++index) {
        Object& row = model.Copy(model.parent());
        row.name = fmt::format("Item {}", index);
        row.SetActive(true);
        // Recorded before the check for a DropdownItem, so that Hide also removes copies without
        // one.
        rows.emplace_back(row);
        auto* entry = row.Get<DropdownItem>();
        if (!entry) continue;
        entry->owner = this;
        entry->position = index;
        if (entry->text) entry->text->SetText(choices[index].text);
        if (entry->image) {
            entry->image->picture = choices[index].picture;
            entry->image->SetEnabled(choices[index].picture != nullptr);
        }
        if (entry->check) entry->check->SetActive(index == chosen);
    }
    Place();

    // Just behind the list, over everything else on the screen.
    const Canvas* own = list->Get<Canvas>();
    const int order = own && own->overrideSorting ? own->sortingOrder : kListOrder;
    // The added canvas stays on the list, so a later opening finds it and takes the same order
    // from it.
    if (!own) {
        auto& canvas = list->Add<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = order;
        list->Add<GraphicRaycaster>();
    }
    Object* root = &object();
    // The walk goes on to the top and keeps the last canvas found, so the shield covers the
    // outermost one and not just a nested part.
    for (Object* above = root; above; above = above->parent()) {
        if (above->Get<Canvas>()) root = above;
    }
    Object& cover = Object::Create("Dropdown Shield", root);
    cover.anchoring = {.min = Vec2(0), .max = Vec2(1)};
    auto& canvas = cover.Add<Canvas>();
    canvas.overrideSorting = true;
    // One below the list, so the rows get a touch before the shield does.
    canvas.sortingOrder = order - 1;
    cover.Add<GraphicRaycaster>();
    // Invisible, but the button needs a graphic on its object to be tapped.
    cover.Add<Image>().color = Color{0, 0, 0, 0};
    cover.Add<Button>().Clicked.Subscribe(this, [this] { Hide(); });
    shield = cover;
    Start(ShowChosenRow());
}

void Dropdown::Place() {
    // As tall as its rows need, up to the height the scene gave it.
    auto* scroll = list->Get<ScrollView>();
    Object* content = scroll && scroll->content ? scroll->content.get() : item->object().parent();
    const Object* view = scroll && scroll->viewport ? scroll->viewport.get() : content->parent();
    // The part of the list's height that lies outside the view. With a list of 300 and a view of
    // 280 it is 20, so rows needing 100 make the list 120 high.
    const float frame = view ? list->size().y - view->size().y : 0;
    const float needed = WishOf(*content, Axis::Vertical).preferred + frame;
    if (needed < list->size().y) list->SetSize({list->size().x, needed});

    // Above the dropdown when there is no room below it.
    const Affine toScreen = DrawScope::Of(*list).worldToScreen * list->ToWorld();
    const Rect onScreen = toScreen.Bounds(list->rect());
    const Affine dropdownToScreen = DrawScope::Of(object()).worldToScreen * object().ToWorld();
    const Rect self = dropdownToScreen.Bounds(object().rect());
    // Screen y grows upwards, so a negative minimum means the list hangs over the bottom edge. A
    // dropdown in the upper half keeps its list below, where there is still more room than above.
    if (onScreen.min.y < 0 && self.center().y < static_cast<float>(Screen::Get().height()) / 2) {
        Object::Anchoring& place = list->anchoring;
        // Mirrors the vertical anchors and the pivot: a list hung by its top from the bottom edge
        // (0, 0, pivot 1) comes to stand on the top edge (1, 1, pivot 0).
        place = {.min = {place.min.x, 1 - place.max.y},
                 .max = {place.max.x, 1 - place.min.y},
                 .pivot = {place.pivot.x, 1 - place.pivot.y},
                 .extraSize = place.extraSize};
        list->offset.y = -list->offset.y;
    }
}

Routine Dropdown::ShowChosenRow() {
    // The rows have their sizes once the layout has run.
    co_await EndOfFrame();
    // The list may have been destroyed during the wait, so it is looked at again.
    auto* scroll = list ? list->Get<ScrollView>() : nullptr;
    if (!scroll || choices.size() < 2) co_return;
    // The first choice gives 1 and the last 0; index 1 of 5 gives 0.75. The check above keeps a
    // single choice from dividing by zero.
    scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(chosen) / static_cast<float>(choices.size() - 1));
}

void Dropdown::Hide() {
    for (const Ref<Object>& row : rows) {
        if (!row) continue;
        // Deactivated first, so the row is out of use at once, whenever the destruction takes
        // effect.
        row->SetActive(false);
        row->Destroy();
    }
    rows.clear();
    if (shield) {
        shield->SetActive(false);
        shield->Destroy();
    }
    shield = nullptr;
    if (list) {
        list->SetActive(false);
        if (listPlace) list->anchoring = *listPlace;
    }
}

void Dropdown::Choose(int index) {
    // Listeners run while the list is still open. Choosing the current value again raises nothing
    // but still closes it.
    SetValue(index);
    Hide();
}

}  // namespace engine
