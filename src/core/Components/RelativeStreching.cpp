/*
 * Records the object's starting size, then on each frame sets its size from `width` or `height` in
 * the same proportions, so changes to either field show on the next frame.
 */
#include "core/Components/RelativeStreching.h"

namespace CoreUtils {

using namespace engine;

ENGINE_COMPONENT(RelativeStreching, "RelativeStreching");

void RelativeStreching::Describe(Fields<RelativeStreching>& fields) {
    fields.Add("width", &RelativeStreching::width);
    fields.Add("height", &RelativeStreching::height);
}

void RelativeStreching::OnStart() {
    initWidth = object().size().x;
    initHeight = object().size().y;
}

void RelativeStreching::OnFrame(float) {
    if (initWidth == 0 || initHeight == 0) return;  // it has no shape to keep
    if (width != 0) {
        // A start of 200 by 100 and a width of 300 give a height of 300 * 100 / 200 = 150. A
        // nonzero width wins over any height.
        object().SetSize({width, width * initHeight / initWidth});
    } else if (height != 0) {
        object().SetSize({height * initWidth / initHeight, height});
    }
}

}  // namespace CoreUtils
