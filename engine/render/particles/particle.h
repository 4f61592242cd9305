#pragma once

#include <random>

#include "engine/render/particles/particle_settings.h"

namespace nursery {

/// One particle, in the space of its system.
struct Particle {
    /// A new one, drawn from the settings. `turn`, 0 to 1, picks its direction and its way round a round shape.
    static Particle Born(const ParticleSettings& settings, float turn, std::minstd_rand& chance);

    void Advance(float seconds, Vec2 gravity, float drag);
    bool IsDead() const { return age >= lifetime; }

    /// From a sprite one unit long to where and how it now appears.
    Affine Pose(const ParticleSettings& settings) const;
    Color Tint(const ParticleSettings& settings) const;

    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float sway = 0;
    float flutter = 0;
    float phase = 0;      ///< Keeps neighbours from swaying and fluttering in step.
    unsigned sprite = 0;  ///< Any number; it wraps round the list of sprites.
    Color color;
};

}  // namespace nursery
