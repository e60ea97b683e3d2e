/*
 * Simulates and draws a particle emitter. Play starts a run, OnLateFrame ages and moves the live
 * particles and then lets Emit add new ones, and Draw turns each into a quad. Particles remember
 * the emitter's transform at birth, so they stay behind in the world when the object moves.
 */
#include "engine/render/Particles.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

float Within(Vec2 range) {
    return range.x + (range.y - range.x) * Random::Get().Float();
}

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    // An empty list makes at throw, so Check refuses empty pictures and AddParticle tests colors
    // first.
    return choices.at(Random::Get().Int(0, static_cast<int>(choices.size())));
}

}  // namespace

ENGINE_COMPONENT(Particles, "Particles");

void Particles::Describe(Fields<Particles>& fields) {
    Drawable::Describe(fields.As<Drawable>());
    fields.Add("pictures", &Particles::pictures).Required();
    fields.Add("colors", &Particles::colors);
    fields.Add("playOnEnable", &Particles::playOnEnable);
    fields.Add("loop", &Particles::loop);
    fields.Add("duration", &Particles::duration);
    fields.Add("burst", &Particles::burst);
    fields.Add("rate", &Particles::rate);
    fields.Add("area", &Particles::area);
    fields.Add("direction", &Particles::direction);
    fields.Add("spread", &Particles::spread);
    fields.Add("lifetime", &Particles::lifetime);
    fields.Add("speed", &Particles::speed);
    fields.Add("size", &Particles::size);
    fields.Add("spin", &Particles::spin);
    fields.Add("gravity", &Particles::gravity);
    fields.Add("drag", &Particles::drag);
    fields.Add("sizeOverLife", &Particles::sizeOverLife);
    fields.Add("alphaOverLife", &Particles::alphaOverLife);
    fields.Action("Play", &Particles::Play);
    fields.Action("Stop", &Particles::Stop);
}

void Particles::Check() const {
    if (pictures.empty() || std::ranges::count(pictures, nullptr) > 0) throw std::runtime_error("needs pictures");
    // Both ends of lifetime are tested because Within accepts a range in either order.
    if (duration <= 0 || lifetime.x <= 0 || lifetime.y <= 0) {
        throw std::runtime_error("duration and lifetime must be above 0");
    }
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    particles.clear();
}

void Particles::Play() {
    isEmitting = true;
    runTime = 0;
    // Replaces any earlier debt; the burst is paid by the next Emit.
    owed = static_cast<float>(burst);
}

void Particles::OnLateFrame(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        // The exponential makes drag compound equally however time is split into frames. Position
        // then uses the updated velocity.
        particle.velocity = (particle.velocity + gravity * seconds) * std::exp(-drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Runs after the movement, so new particles start their first frame at age 0.
    if (isEmitting) Emit(seconds);
}

void Particles::Emit(float seconds) {
    // Fractions carry over: a rate of 10 over 0.25 seconds owes 2.5, so two are added and 0.5
    // remains. Anything beyond the free room is forgotten, not saved for later.
    owed = std::min(owed + rate * seconds, static_cast<float>(kMostParticles - particles.size()));
    for (; owed >= 1; --owed) AddParticle();

    runTime += seconds;
    if (runTime < duration) return;
    isEmitting = loop;
    // Subtracting, not resetting, keeps the overshoot, so loops do not drift.
    runTime -= duration;
    // Paid on the next Emit when looping. Otherwise OnLateFrame stops calling Emit, and Play sets
    // the debt afresh.
    owed += static_cast<float>(burst);
}

void Particles::AddParticle() {
    const Vec2 aboutCentre(-0.5f, 0.5f);
    // The spread is centred on the direction, half to each side.
    const float heading = glm::radians(direction + spread * Within(aboutCentre));
    particles.push_back({.picture = AnyOf(pictures),
                         .color = colors.empty() ? Color() : AnyOf(colors),
                         .emitter = object().ToWorld(),
                         .position = area * Vec2{Within(aboutCentre), Within(aboutCentre)},
                         .velocity = Vec2(std::cos(heading), std::sin(heading)) * Within(speed),
                         .size = Within(size),
                         .spin = Within(spin),
                         .lifetime = Within(lifetime)});
}

Rect Particles::Shape(const Particle& particle) const {
    const Vec2 own = particle.picture->size();
    // The longer side gets the particle's size and the other keeps the proportions: a 200 by 100
    // picture at size 1 and curve value 1 measures 1 by 0.5.
    const Vec2 half = own / std::max(own.x, own.y) * particle.size * sizeOverLife(particle.progress()) / 2.f;
    return {-half, half};
}

Affine Particles::Placement(const Particle& particle) const {
    // Read from the right: particle to emitter space at birth, then to the world, then into the
    // object's present space. The inverse cancels the object's own transform, which the draw list
    // applies afterwards.
    return object().ToWorld().Inverse() * particle.emitter *
           Affine::From(particle.position, particle.spin * particle.age, Vec2(1));
}

void Particles::Draw(DrawList& list) {
    for (const Particle& particle : particles) {
        const Color color = particle.color.WithAlpha(particle.color.a * alphaOverLife(particle.progress()));
        list.Quad(particle.picture.get(), Shape(particle), color, Placement(particle));
    }
}

std::optional<Rect> Particles::LocalBounds() const {
    std::optional<Rect> all;
    for (const Particle& particle : particles) {
        // Uses the same shape and placement as Draw, so the bounds follow what is drawn.
        const Rect bounds = Placement(particle).Bounds(Shape(particle));
        all = all ? Rect{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
    }
    return all;
}

}  // namespace engine
