// What the scene-change overlay and the screen overlay share: a full-screen canvas whose child "Image" fades.
#pragma once

#include <optional>

#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace CoreUtils {

/// The colour an overlay starts with; both overlays list these values in this order.
enum class OverlayStartColor { Black, White, Custom };

namespace FadeOverlay {

/// The child "Image" of the overlay's root; throws without one.
engine::Image& FindImage(const engine::Object& root);
/// The first run: the canvas goes above everything at `sortingOrder`, the object outlives scene loads, and the
/// image takes its first colour (black or white fully clear, or `custom` exactly as given).
void Settle(engine::Component& overlay, int sortingOrder, int startColor, engine::Color custom);
/// `color`, or else white, fully clear.
void SetColor(engine::Image& image, std::optional<engine::Color> color);
/// The image's alpha, with the default ease.
engine::Tween FadeTo(engine::Image& image, float alpha, float seconds);
/// Whether the image catches every touch.
void Block(engine::Image& image, bool on);
/// An instance of the template `name`, renamed, kept across scene loads.
engine::Object& Create(const std::string& templateName, const std::string& objectName);

}  // namespace FadeOverlay
}  // namespace CoreUtils
