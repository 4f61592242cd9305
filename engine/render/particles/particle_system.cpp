/*
 * Runs a particle system's clock, emission, motion and drawing. In `LateUpdate` the living
 * particles advance and the dead are erased; then `RunEmitter` cuts the frame at the ends of
 * passes, and `EmitBetween` turns each stretch into bursts and steady particles through `Emit`.
 * Particles are stored either in the system's own space or in the world's, as `followsEmitter`
 * says, and birth, gravity, bounds and drawing must agree on which.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/clock.h"

namespace nursery {
namespace {

/// A loop shorter than this would emit its bursts without end in one frame.
constexpr float kShortestPass = 0.01f;

/// Successive particles are this far round from each other, as a sunflower's seeds are. Pure chance makes clumps.
constexpr float kGoldenTurn = 0.618034f;

unsigned NextSeed() {
    // Starts from the library's fixed default seed, so systems constructed in the same order get
    // the same seeds in every run.
    static std::mt19937 seeds;
    return seeds();
}

template <class Visitor>
void ForEachSystem(const SceneObject& object, const Visitor& visit) {
    object.ForEach<ParticleSystem>(visit);
    for (int i = 0; i < object.ChildCount(); ++i) ForEachSystem(object.Child(i), visit);
}

/// Scales a sprite so that its longer side is one unit.
Affine ToUnitLength(const Sprite& sprite) {
    const float scale = 1 / std::max(sprite.Size().x, sprite.Size().y);
    return {{scale, 0}, {0, scale}};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)), _chance(NextSeed()) {}

void ParticleSystem::Play() {
    ForEachSystem(object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(object(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(object(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

bool ParticleSystem::IsPlaying() const {
    bool isPlaying = false;
    ForEachSystem(object(), [&](const ParticleSystem& each) { isPlaying |= each._isEmitting || each.ParticleCount(); });
    return isPlaying;
}

void ParticleSystem::Emit(int count) {
    // Without the `max`, a negative cap would turn into a huge unsigned size.
    _particles.reserve(std::max(settings.maxParticles, 0));
    const Affine& pose = transform().LocalToWorld();
    // Particles beyond the cap are dropped, not kept for later.
    for (; count > 0 && ParticleCount() < settings.maxParticles; --count) {
        _turn = glm::fract(_turn + kGoldenTurn);
        Particle particle = Particle::Born(settings, _turn, _chance);
        // A particle that stays behind in the world takes the emitter's place, heading and scale
        // once, at birth. `Space` is then the identity, so nothing applies them again.
        if (!settings.followsEmitter) {
            particle.position = pose.Apply(particle.position);
            particle.velocity = pose.ApplyToVector(particle.velocity);
            particle.size *= glm::length(pose.y);
        }
        // A lifetime of zero is dead at birth. Keeping it out spares `Pose` and `Tint` a division
        // by zero.
        if (!particle.IsDead()) _particles.push_back(particle);
    }
}

Rect ParticleSystem::Bounds() const {
    if (_particles.empty()) return Rect::Around(transform().Position(), Vec2(0));
    // Twice the unit length holds a sprite wherever its pivot lies in it.
    const Rect reach = Rect::Around(Vec2(0), Vec2(2));
    Rect bounds = _particles.front().Pose(settings).Apply(reach);
    for (const Particle& particle : _particles) bounds = bounds.Union(particle.Pose(settings).Apply(reach));
    return Space().Apply(bounds);
}

void ParticleSystem::Draw(Painter& painter) {
    if (settings.sprites.empty()) return;
    const Affine space = Space();
    for (const Particle& particle : _particles) {
        const Sprite& sprite = settings.sprites[particle.sprite % settings.sprites.size()];
        // The transforms apply from right to left: the sprite is brought to unit length, posed as
        // its particle, then taken to the world.
        sprite.Draw(painter, space * particle.Pose(settings) * ToUnitLength(sprite), particle.Tint(settings) * color);
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playOnActivation) Begin();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    // Gravity keeps the world's direction but the system's scale, so a shrunken effect keeps its shape.
    const Vec2 direction = Normalized(Space().Inverse().ApplyToVector(settings.gravity));
    // Particles in the world have the emitter's scale in their stored positions, so gravity must
    // be scaled to match: at a scale of 0.5, a gravity of 10 pulls at 5. The others get that scale
    // from `Space` when drawn.
    const float scale = settings.followsEmitter ? 1 : glm::length(transform().LocalToWorld().y);
    const Vec2 gravity = direction * (glm::length(settings.gravity) * scale);
    for (Particle& particle : _particles) particle.Advance(seconds, gravity, settings.drag);
    // Comes before emission so that the dead free their places under `maxParticles`. Particles
    // born below first move in the next frame.
    std::erase_if(_particles, [](const Particle& particle) { return particle.IsDead(); });
    RunEmitter(seconds);
}

void ParticleSystem::Begin() {
    if (_isEmitting || !object().IsActiveInHierarchy()) return;
    _isEmitting = true;
    _time = -settings.startDelay;
    _owed = 1;  // A slow rate still answers at once.
}

void ParticleSystem::RunEmitter(float seconds) {
    const float pass = std::max(settings.duration, kShortestPass);
    // Each turn covers the rest of one pass. With a looping pass of 1 s, a frame of 0.3 s that
    // starts at 0.9 emits from 0.9 to 1 and then from 0 to 0.2. Without a loop the second turn
    // never comes.
    while (_isEmitting) {
        const float end = _time + seconds;
        // During the start delay `end` is still negative or zero, so the stretch is empty. A delay
        // that ends within the frame emits only for what follows it.
        EmitBetween(std::max(_time, 0.0f), std::min(end, pass));
        _time = end;
        if (end < pass) return;
        seconds = end - pass;
        _time = 0;
        _isEmitting = settings.loop;
    }
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (to <= from) return;
    for (const ParticleBurst& burst : settings.bursts) {
        // The end is left out so that a burst on the border of two frames fires once. One timed at
        // or after the end of the pass never fires.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    if (settings.rate <= 0) return;
    _owed += settings.rate * (to - from);
    // Whole particles are emitted and the fraction is carried over: 1.5 owed emits one and keeps
    // 0.5.
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
}

Affine ParticleSystem::Space() const {
    return settings.followsEmitter ? transform().LocalToWorld() : Affine{};
}

}  // namespace nursery
