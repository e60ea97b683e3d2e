/*
 * Builds a row of slides in a container and shows one by sliding the container the opposite way.
 * `BuildSlides` lays out the row with a copy at each end, `Move` animates to a neighbour, and
 * `WrapAround` swaps a copy for the real slide and takes input again. `_isMoving` holds off
 * further moves until then. `_currentImageIndex` counts in `slides`, not in `_images`, so the
 * first image is at 1.
 */
#include "core/Components/SwipeableGallery.h"

#include "engine/render/Screen.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

using namespace engine;

ENGINE_COMPONENT(SwipeableGallery, "SwipeableGallery");

void SwipeableGallery::Describe(Fields<SwipeableGallery>& fields) {
    fields.Add("_container", &SwipeableGallery::_container).Required();
    fields.Add("_navigation", &SwipeableGallery::_navigation).Required();
    fields.Add("_hasNavigation", &SwipeableGallery::_hasNavigation);
    fields.Add("_isScalable", &SwipeableGallery::_isScalable);
    fields.Add("_transitionEase", &SwipeableGallery::_transitionEase);
    fields.Add("_transitionTime", &SwipeableGallery::_transitionTime);
    fields.Add("_padding", &SwipeableGallery::_padding);
    fields.Add("_images", &SwipeableGallery::_images);
    fields.Action("Move", &SwipeableGallery::Move);
    fields.Action("ResetSize", &SwipeableGallery::ResetSize);
}

void SwipeableGallery::Check() const {
    if (_container->children().empty())
        throw std::runtime_error("the container needs a template image as its first child");
}

void SwipeableGallery::OnCreate() {
    _size = object().size();
    BuildSlides();
}

void SwipeableGallery::SetContent(const std::vector<std::shared_ptr<Texture>>& content) {
    _images.clear();
    for (const auto& texture : content) {
        // Null textures are left out, so there may be fewer slides than entries in `content`.
        if (texture) _images.push_back(Picture::Create(texture, Vec2(0)));
    }
    // Child 0 stays, as `BuildSlides` copies the other slides from it.
    for (size_t i = 1; i < _container->children().size(); ++i) _container->children()[i]->Destroy();
    // `BuildSlides` returns at once while `slides` holds anything.
    slides.clear();
    BuildSlides();
}

void SwipeableGallery::BuildSlides() {
    // Content may have been set before the gallery was first active.
    if (_images.empty() || !slides.empty()) return;
    auto pictures = _images;
    // Images A, B, C become C, A, B, C, A.
    pictures.insert(pictures.begin(), _images.back());
    pictures.push_back(_images.front());

    // Unscaled, all steps use the first entry's width: 600 with a padding of 40 puts the slides
    // 640 apart. Scaled, the step is the gallery's own width, converted from screen height to the
    // canvas's standard height.
    const float stepWidth = _isScalable ? object().size().x / Screen::Get().size().y * CanvasScaler::kStandardHeight
                                        : pictures.front()->size().x + _padding;
    Object& first = *_container->children().front();
    for (const auto& picture : pictures) {
        // The template itself serves as the first slide and the rest are copies of it.
        Object& slide = slides.empty() ? first : first.Copy(_container.get());
        slide.Require<Image>().picture = picture;
        // `slides.size()` is still the index of this slide, so the first one stays where the
        // template was.
        slide.SetLocalPosition(first.localPosition() + Vec3(stepWidth * slides.size(), 0, 0));
        slides.push_back(slide);
    }

    if (_images.size() == 1) _hasNavigation = false;
    _navigation->SetActive(_hasNavigation);
    // A move still under way would drag the new row along; `WrapAround` below clears `_isMoving`
    // in its place.
    tween::Kill(*_container);
    _currentImageIndex = 1;
    WrapAround();
}

void SwipeableGallery::ResetSize() {
    if (_size) object().SetSize(*_size);
    // Two flips leave the object as it was, whether on or off.
    object().SetActive(!object().activeSelf());
    object().SetActive(!object().activeSelf());
}

void SwipeableGallery::Move(int direction) {
    const int index = _currentImageIndex + direction;
    // A step during a move or past either end is ignored; without slides, every step is.
    if (_isMoving || index < 0 || index >= std::ssize(slides)) return;
    SetButtonsInteractable(false);
    _isMoving = true;
    _currentImageIndex = index;
    // A slide at x = 1280 is shown by moving the container to x = -1280.
    tween::MoveLocalX(*_container, -slides[index]->localPosition().x, _transitionTime)
        .Eased(_transitionEase)
        .Then(this, [this] { WrapAround(); });
}

void SwipeableGallery::WrapAround() {
    // With three images the slides run from 0 to 4: index 0, the copy of the last image, jumps to
    // 3, and index 4, the copy of the first, jumps to 1. Both places show the same picture, so the
    // jump goes unnoticed.
    const int last = static_cast<int>(slides.size()) - 1;
    if (_currentImageIndex == 0) {
        JumpTo(last - 1);
    } else {
        JumpTo(_currentImageIndex == last ? 1 : _currentImageIndex);
    }
    _isMoving = false;
    if (_hasNavigation) SetButtonsInteractable(true);
}

void SwipeableGallery::JumpTo(int index) {
    if (slides.empty()) return;
    _currentImageIndex = index;
    // Only x is replaced; the container keeps its y and z.
    Vec3 place = _container->localPosition();
    place.x = -slides.at(index)->localPosition().x;
    _container->SetLocalPosition(place);
}

void SwipeableGallery::SetButtonsInteractable(bool value) {
    for (const size_t side : {0, 1})
        _navigation->children().at(side)->children().at(0)->Require<Button>().interactable = value;
}

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
