// A clip made on the spot, and the loudness of what the mixer puts out.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/Clip.h"
#include "support/Stage.h"

/// A steady tone in the stage's data folder.
std::shared_ptr<engine::Clip> MakeTone(const Stage& stage, const std::string& name, float seconds);

struct Peaks {
    float left = 0, right = 0;

    bool silent() const { return left + right < 1e-4f; }
};

/// Lets changes of volume settle, then listens for a tenth of a second. The mixer's loopback must be open.
Peaks Listen(Stage& stage);
