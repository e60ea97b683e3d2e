// An endless row of pictures, stepped through with two buttons.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Object.h"
#include "engine/time/Ease.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components {

class SwipeableGallery : public engine::Component {
public:
    static void Describe(engine::Fields<SwipeableGallery>& fields);

    void SetContent(const std::vector<std::shared_ptr<engine::Texture>>& content);
    /// Goes back to the size it was created with, and has its components enabled afresh.
    void ResetSize();
    /// `direction` is -1 or 1.
    void Move(int direction);

private:
    void Check() const override;
    void OnCreate() override;
    void BuildSlides();
    void JumpTo(int index);
    void WrapAround();
    void SetButtonsInteractable(bool value);

    engine::Ref<engine::Object> _container;   // its first child is the template of a slide
    engine::Ref<engine::Object> _navigation;  // its first two children each hold a button as their first child
    bool _hasNavigation = true;
    bool _isScalable = false;
    engine::Ease _transitionEase = engine::Ease::OutSine;
    float _transitionTime = 0.3f;
    float _padding = 40;
    std::vector<std::shared_ptr<engine::Picture>> _images;

    std::optional<engine::Vec2> _size;
    /// The last image, all the images, then the first again, so that a step off either end has something to show.
    std::vector<engine::Ref<engine::Object>> slides;
    int _currentImageIndex = 0;
    bool _isMoving = false;
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Components
