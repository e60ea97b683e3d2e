// An image whose height follows its width, in its picture's proportions.
#pragma once

#include "engine/ui/Image.h"

namespace OrvelUtils::OVToolkitUIElements::UIKit {

class InlineImage : public engine::Image {
public:
    static void Describe(engine::Fields<InlineImage>& fields);

private:
    void OnFrame(float) override;
};

}  // namespace OrvelUtils::OVToolkitUIElements::UIKit
