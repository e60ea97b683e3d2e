// Keeps a rectangle in the shape it started with, at a given width or else a given height.
#pragma once

#include "engine/scene/Object.h"

namespace CoreUtils {

class RelativeStreching : public engine::Component {
public:
    static void Describe(engine::Fields<RelativeStreching>& fields);

    float width = 0;  // 0: not given
    float height = 0;

private:
    void OnStart() override;
    void OnFrame(float) override;

    float initWidth = 0;
    float initHeight = 0;
};

}  // namespace CoreUtils
