#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace nursery {

/// A value that each particle draws anew, between two bounds. One number alone is that number.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float lowest, float highest) : min(lowest), max(highest) {}

    float min;
    float max;
};

/// A factor over a particle's life: straight lines between keys, which run from 0 (birth) to 1 (death).
/// Without keys it is 1.
struct LifeCurve {
    struct Key {
        float life;
        float value;
    };

    float At(float life) const;

    std::vector<Key> keys;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// What a particle system emits and how it moves. Lengths are in the system's own units, times in seconds, and angles
/// in degrees counter-clockwise from the right.
struct ParticleSettings {
    enum class Shape { Ellipse, Ring, Box };

    // When.
    float duration = 1;  ///< How long it emits, or one pass of a loop. Particles live on after it.
    bool loop = false;
    bool playOnActivation = true;
    float startDelay = 0;
    float rate = 0;  ///< Particles a second.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 300;

    // Where, and which way.
    Shape shape = Shape::Ellipse;
    Vec2 area{0, 0};  ///< The shape's whole width and height, about the origin.
    Spread direction{0, 360};
    bool fliesOutward = false;  ///< Away from the origin, instead of along `direction`.
    Spread speed;
    bool followsEmitter = true;  ///< If not, particles stay behind in the world when the system moves.

    // Motion.
    Spread lifetime = 1;
    Vec2 gravity{0, 0};  ///< Always along the world's axes.
    float drag = 0;      ///< Speed falls to about a third in 1 / drag seconds.
    Spread rotation;
    Spread spin;               ///< Degrees a second.
    bool facesMotion = false;  ///< The sprite's foot leads, as a drop's does.
    Spread sway;               ///< How far it swings to either side.
    float swayRate = 1;        ///< Swings a second.
    Spread flutter;            ///< Turns a second about its own long axis, as paper falls.

    // Look. Each particle takes one sprite and one colour at random.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;  ///< None: white.
    Spread size = 1;            ///< The length of the sprite's longer side.
    LifeCurve sizeOverLife;
    LifeCurve alphaOverLife;
};

}  // namespace nursery
