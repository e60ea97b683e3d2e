/*
 * On start, picks one scale and one inset by the kind of screen and applies both to the button
 * once.
 */
#include "shell/EndGame/BackButtonScaler.h"

#include "core/ScreenUtils/ScreenUtils.h"

namespace Quillo {

ENGINE_COMPONENT(BackButtonScaler, "BackButtonScaler");

void BackButtonScaler::Describe(engine::Fields<BackButtonScaler>& fields) {
    fields.Add("rectTransform", &BackButtonScaler::rectTransform);
}

void BackButtonScaler::OnStart() {
    struct Look {
        float scale, inset;  // the inset is from the top left corner to the button's pivot, in UI units
    };
    using CoreUtils::ScreenUtils;
    std::optional<Look> look;
    if (ScreenUtils::IsTablet()) {
        look = Look{1.86f, 140};
    } else if (ScreenUtils::IsPhone()) {
        look = Look{1.4742f, 112};
    } else if (ScreenUtils::IsLongPhone()) {
        look = Look{1.25f, 93};
    }
    // A screen that is none of the three kinds keeps the scale and place the scene gave the
    // button.
    if (!look) return;
    engine::Object& button = rectTransform ? *rectTransform : object();
    button.scale = engine::Vec3(look->scale, look->scale, 0);
    // Y grows upward, so going down from the top edge is negative: a tablet gives (140, -140).
    button.SetAnchoredPosition({look->inset, -look->inset});
}

}  // namespace Quillo
