/*
 * Feeds each frame's length to a smoothed rate and writes the result to a label wired in scene
 * data, which must be set.
 */
#include "core/Components/FpsStats.h"

namespace CoreUtils {

using namespace engine;

ENGINE_COMPONENT(FpsStats, "FpsStats");

void FpsStats::Describe(Fields<FpsStats>& fields) {
    fields.Add("fpsText", &FpsStats::fpsText).Required();
}

void FpsStats::OnStart() {
    object().KeepAcrossScenes();
    object().name = "FPSCanvasDD";
}

void FpsStats::OnFrame(float seconds) {
    fpsText->text = "FPS: " + std::to_string(rate.After(seconds));
}

}  // namespace CoreUtils
