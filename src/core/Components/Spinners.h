// The pieces of loading spinners: a ring that fills and empties, a mark that rides its edge, and a steady turn.
#pragma once

#include "engine/ui/Image.h"

/// Turns the child so that it rides the edge of the parent's radial fill.
class Filler : public engine::Component {
public:
    static void Describe(engine::Fields<Filler>& fields);

private:
    void OnFrame(float) override;

    engine::Ref<engine::Image> parentImage;
    engine::Ref<engine::Image> childImage;
    float fillDegrees = 0;
};

/// Fills its own radial image by a hundredth a frame, then empties it the other way round, turning a degree a frame.
class LoadImagePAD : public engine::Component {
    void OnStart() override;
    void OnFrame(float) override;

    engine::Ref<engine::Image> load_image;
};

/// Turns clockwise at 150 degrees a second.
class RotateObject : public engine::Component {
    void OnFrame(float seconds) override { object().Turn(-150 * seconds); }
};
