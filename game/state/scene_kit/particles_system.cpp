/*
 * Plays named effects at named points of a room. AddParticlesSystem gathers the points and makes
 * the effects under one holder; StartParticle then looks up one of each, moves the effect to the
 * point and activates it. Each effect is a single object, so it can be in one place at a time.
 */
#include "game/state/scene_kit/particles_system.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/effects/effects.h"

namespace nursery {
namespace {

// Kept in the order of `ParticleName`, whose value is the index here: `Twinkl` is 6 and gives
// "PointTwinkl". A new place needs an entry at the same position in both.
constexpr std::array<std::string_view, 9> kPointNames = {"PointSharmanka", "PointPazzle", "PointPyramid",
                                                         "PointMobil",     "PointKick",   "PointTwinklClothes",
                                                         "PointTwinkl",    "PointZZZ",    "PointFlowers"};

// The two twinkles share their settings but are separate objects, so they can show at two points
// at once.
constexpr std::pair<const char*, ParticleSettings (*)()> kEffects[] = {
    {"ZZZ", effects::Sleep},       {"Hearts", effects::Hearts},         {"Stars", effects::Stars},
    {"Kick", effects::Kick},       {"TwinklClothes", effects::Twinkle}, {"Twinkl", effects::Twinkle},
    {"Flowers", effects::Flowers},
};

template <class T>
T* FindNamed(const std::vector<Ref<T>>& list, std::string_view name) {
    for (const Ref<T>& item : list) {
        // A reference that has become null is passed over, as if the item had never been listed.
        if (item && item->object().name() == name) return item.get();
    }
    Log::Error("The effect player has nothing named \"{}\"", name);
    return nullptr;
}

}  // namespace

void ParticlesSystem::StartParticle(ParticleName namePart, std::string_view name, const std::vector<std::string>& names,
                                    bool successSound) {
    const Transform* point = FindNamed(Points, kPointNames.at(static_cast<std::size_t>(namePart)));
    // Both lookups come before the check, so a missing point and a missing effect are each logged.
    // With `name` and `names` both empty, the search is for an empty name.
    ParticleSystem* effect = FindNamed(Particles, name.empty() && !names.empty() ? Random::Pick(names) : name);
    if (!point || !effect) return;
    PlayAt(*effect, *point);
    if (successSound) AudioController::PlaySound("success");
}

void ParticlesSystem::OffParticle(std::string_view name) {
    if (const ParticleSystem* effect = FindNamed(Particles, name)) effect->object().SetActive(false);
}

void ParticlesSystem::PlayAt(ParticleSystem& effect, const Transform& point) {
    // Moved before it is activated, so that it starts at the new point.
    effect.transform().SetPosition(point.Position());
    effect.object().SetActive(true);
    if (!effect.Loops()) effect.Invoke([&effect] { effect.object().SetActive(false); }, effect.Duration());
}

ParticlesSystem& AddParticlesSystem(Scene& room) {
    SceneObject& holder = room.Create("ParticlesSystem");
    auto& player = holder.Add<ParticlesSystem>();
    for (const std::string_view name : kPointNames) {
        // The search covers the whole room and runs for every name, so `Points` has an entry for
        // each, drawn or not.
        const SceneObject* drawn = room.root().FindDescendant(name);
        player.Points.emplace_back((drawn ? *drawn : holder.AddChild(std::string(name))).transform());
    }
    for (const auto& [name, settings] : kEffects) player.Particles.emplace_back(effects::Add(holder, name, settings()));
    return player;
}

}  // namespace nursery
