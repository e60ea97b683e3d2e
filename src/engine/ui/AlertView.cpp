/*
 * Builds the alert dialog from the templates below and replaces it when the device's current alert
 * changes. The subscription only marks the view stale; Step then destroys the old dialog and
 * creates one for the alert that is current by then, so several changes between two steps cost one
 * rebuild. A button reports its index to the device and leaves the dialog standing until the next
 * change is announced.
 */
#include "engine/ui/AlertView.h"

#include "engine/device/Device.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kButtonPitch = 410;

// Part of the code, since an alert must show whatever state the assets are in.
constexpr const char* kDialog = R"(
- name: "[Alert]"
  Canvas: {sortingOrder: 32000}
  CanvasScaler: {referenceResolution: [1440, 1080], match: 0.5}
  GraphicRaycaster: {}
  children:
    - {name: Shade, anchor: fill, Image: {color: "#1f2a4499"}}
    - name: Panel
      size: [880, 540]
      Image: {radii: [48, 48, 48, 48]}
      children:
        - name: Title
          at: [0, 175]
          size: [780, 110]
          Text: {color: "#2f4b7c", autoSize: true, maxSize: 56}
        - name: Message
          at: [0, 15]
          size: [780, 200]
          Text: {color: "#4a5a78", font: Quicksand Medium, autoSize: true, maxSize: 42}
)";

constexpr const char* kButton = R"(
- name: Button
  at: [0, -170]
  size: [370, 116]
  Image: {color: "#e3ecf8", radii: [58, 58, 58, 58]}
  Button: {}
  children:
    - {name: Text, size: [310, 96], Text: {color: "#2f4b7c", autoSize: true, maxSize: 44}}
)";

constexpr Color kPositiveColor{1, 0.78f, 0.29f, 1};

Object& Create(const char* yaml, Object* parent) {
    return Template(Data::Parse(yaml, "alert")).Create(parent);
}

}  // namespace

AlertView::AlertView() {
    Device::Get().currentAlertChanged.Subscribe(this, [this] { isStale = true; });
}

void AlertView::Step() {
    // The flag is cleared before the work, so a change announced while the dialog is being built
    // is kept for the next step.
    if (!std::exchange(isStale, false)) return;
    if (shown) shown->Destroy();
    const Alert* alert = Device::Get().CurrentAlert();
    if (!alert) return;

    shown = Create(kDialog, nullptr);
    shown->KeepAcrossScenes();
    Object& panel = *shown->Find("Panel");
    panel.Find("Title")->Require<Text>().text = alert->title;
    panel.Find("Message")->Require<Text>().text = alert->message;
    const size_t count = alert->buttons.size();
    for (size_t i = 0; i < count; ++i) {
        Object& button = Create(kButton, &panel);
        button.name += std::to_string(i);
        // Centres the row and places the first button rightmost: two buttons sit at 205 and -205,
        // three at 410, 0 and -410.
        button.offset.x = (static_cast<float>(count - 1) / 2 - static_cast<float>(i)) * kButtonPitch;
        button.Find("Text")->Require<Text>().text = alert->buttons[i].label;
        if (i == 0) button.Require<Graphic>().color = kPositiveColor;
        // `i` is captured by value, so each button keeps its own index after the loop has moved
        // on.
        button.Require<Button>().Clicked.Subscribe(this, [this, i] {
            // A second finger in the same frame must not answer the next alert unseen.
            if (!isStale) Device::Get().AnswerAlert(i);
        });
    }
}

}  // namespace engine
