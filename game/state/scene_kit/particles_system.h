#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"

namespace nursery {

/// The places where effects play. The point of `Twinkl` is the object named "PointTwinkl".
enum class ParticleName { Sharmanka, Pazzle, Pyramid, Mobil, Kick, TwinklClothes, Twinkl, ZZZ, Flowers };

/// A room's effect player. An effect or a point that the scene lacks is a logged error, and nothing plays.
///
///     ParticlesSystem::instance->StartParticle(ParticleName::Twinkl, "Twinkl");
///     ParticlesSystem::instance->StartParticle(ParticleName::Pazzle, "", {"Hearts", "Stars"}, true);
class ParticlesSystem final : public Component {
public:
    static inline Ref<ParticlesSystem> instance;

    // Set by the scene; both are searched by object name.
    std::vector<Ref<Transform>> Points;
    std::vector<Ref<ParticleSystem>> Particles;

    /// Plays the effect `name` on that point, or with an empty name a random one of `names`. One that does not loop
    /// switches itself off after its duration, and is not played anew by starting it again before then.
    void StartParticle(ParticleName namePart, std::string_view name, const std::vector<std::string>& names = {},
                       bool successSound = false);
    void OffParticle(std::string_view name);

private:
    void Wake() override { instance = this; }

    void PlayAt(ParticleSystem& effect, const Transform& point);
};

/// Gives a room its player, with the effects "ZZZ", "Hearts", "Stars", "Flowers", "Kick", "TwinklClothes" and
/// "Twinkl". `Points` is in the order of `ParticleName`. A point is the scene's own object of that name, at any
/// depth (`<circle class="point" id="PointTwinkl" .../>`), or else is made in the middle of the room.
ParticlesSystem& AddParticlesSystem(Scene& room);

}  // namespace nursery
