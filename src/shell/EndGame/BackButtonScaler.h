// Sizes and places a back button in the top left corner for the shape of the screen.
#pragma once

#include "engine/scene/Object.h"

namespace Quillo {

class BackButtonScaler : public engine::Component {
public:
    static void Describe(engine::Fields<BackButtonScaler>& fields);

    engine::Ref<engine::Object> rectTransform;  // the button; this object when not given

private:
    void OnStart() override;
};

}  // namespace Quillo
