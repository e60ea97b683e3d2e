// Sends out small pictures that fly, turn and fade: smoke, sparkles, confetti.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/time/Ease.h"

namespace engine {

/// Lengths are in the object's own units. A range is `[least, most]` or one number, drawn anew for each particle.
/// Particles stay where they were sent out when the object moves on, and vanish when it is switched off.
class Particles : public Drawable {
public:
    static constexpr size_t kMostParticles = 1000;
    static void Describe(Fields<Particles>& fields);

    /// Starts a run; particles in the air fly on.
    void Play();
    /// Sends out no more.
    void Stop() { isEmitting = false; }
    /// True until the run has ended and its last particle is gone.
    bool playing() const { return isEmitting || !particles.empty(); }
    size_t count() const { return particles.size(); }

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

    std::vector<std::shared_ptr<Picture>> pictures;  // each particle takes one, and one of the colours
    std::vector<Color> colors;
    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;  // seconds of one run
    int burst = 0;       // particles at the start of each run
    float rate = 0;      // particles a second during it

    Vec2 area{0};          // the box about the object in which they appear
    float direction = 90;  // degrees anticlockwise from the right
    float spread = 360;    // degrees, the whole fan
    Vec2 lifetime{1};      // range, seconds
    Vec2 speed{1};         // range
    Vec2 size{0.5f};       // range, the picture's longer side
    Vec2 spin{0};          // range, degrees a second
    Vec2 gravity{0};
    float drag = 0;  // how fast speed dies away, per second
    Curve sizeOverLife{std::vector<Curve::Point>{{0, 1}}};
    Curve alphaOverLife{std::vector<Curve::Point>{{0.6f, 1}, {1, 0}}};

private:
    struct Particle {
        std::shared_ptr<Picture> picture;
        Color color;
        Affine emitter;  // to the world, as it was when the particle left
        Vec2 position{0}, velocity{0};
        float size = 0, spin = 0, lifetime = 0, age = 0;

        float progress() const { return age / lifetime; }
    };

    void Check() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame(float seconds) override;
    void Emit(float seconds);
    void AddParticle();
    Rect Shape(const Particle& particle) const;
    Affine Placement(const Particle& particle) const;

    std::vector<Particle> particles;
    bool isEmitting = false;
    float runTime = 0;
    float owed = 0;  // particles due but not yet sent out
};

}  // namespace engine
