#pragma once

#include <string>

#include "engine/render/particles/particle_system.h"

/// The particle effects that the rooms share, in world units; scale the object to make one larger or smaller.
/// One that does not loop has no particle left at the end of its duration, so it can be switched off then.
namespace nursery::effects {

/// Above a room's things and the baby.
inline constexpr int kSortingOrder = 90;

/// Makes an inactive child that plays the effect whenever it is activated.
ParticleSystem& Add(SceneObject& parent, std::string name, ParticleSettings settings, int order = kSortingOrder);

/// Fills the view; put it at the view's middle.
ParticleSettings Confetti();

enum class Corner { Left, Right };

/// Shoots up and inwards from that bottom corner of the view.
ParticleSettings ConfettiCannon(Corner corner);

ParticleSettings Stars();
ParticleSettings Hearts();
ParticleSettings Flowers();
/// Sparkles over something new or clean, about three units across.
ParticleSettings Twinkle();
/// The puff where a toy is knocked away.
ParticleSettings Kick();
/// The droplets of one bubble bursting.
ParticleSettings BubblePop();

// These loop.

ParticleSettings Bubbles();
/// Rises up and to the right from beside a sleeper's head.
ParticleSettings Sleep();
/// Water from a shower head that faces down; it falls about four units.
ParticleSettings Shower();

}  // namespace nursery::effects
