/*
 * Prepares and fades the image of a full-screen overlay. Create makes the object from a template,
 * Settle gives it its layer and first colour, and after that SetColor, Block and FadeTo act on the
 * image that FindImage looks up. Nothing is stored here; the state lives in the objects passed in.
 */
#include "core/SceneTransition/FadeOverlay.h"

#include "engine/scene/Template.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"

namespace CoreUtils::FadeOverlay {

using namespace engine;

Image& FindImage(const Object& root) {
    Object* child = root.Find("Image");
    if (!child) throw std::runtime_error(root.Path() + " has no child \"Image\"");
    return child->Require<Image>();
}

void Settle(Component& overlay, int sortingOrder, int startColor, Color custom) {
    Object& object = overlay.object();
    object.Require<Canvas>().sortingOrder = sortingOrder;
    object.KeepAcrossScenes();
    Image& image = FindImage(object);
    switch (static_cast<OverlayStartColor>(startColor)) {
        case OverlayStartColor::Black:
            image.color = {0, 0, 0, 0};
            break;
        case OverlayStartColor::White:
            image.color = {1, 1, 1, 0};
            break;
        case OverlayStartColor::Custom:
            image.color = custom;
            break;
        // A number outside the three values leaves the colour that the image already has.
        default:
            break;
    }
}

void SetColor(Image& image, std::optional<Color> color) {
    image.color = color.value_or(Color{1, 1, 1, 1});
    // The alpha that came with the colour is dropped: {0, 0, 0, 1} becomes clear black, so the
    // next fade to 1 starts from 0.
    image.color.a = 0;
}

Tween FadeTo(Image& image, float alpha, float seconds) {
    return tween::Fade(image, alpha, seconds);
}

void Block(Image& image, bool on) {
    image.raycastTarget = on;
}

Object& Create(const std::string& templateName, const std::string& objectName) {
    const std::shared_ptr<Template> made = Template::Load(templateName);
    if (!made) throw std::runtime_error("there is no template " + templateName);
    Object& object = made->Create();
    object.name = objectName;
    // At once, and not only at the first run, so that a scene change in this very frame cannot take it.
    object.KeepAcrossScenes();
    return object;
}

}  // namespace CoreUtils::FadeOverlay
