#pragma once

#include <random>
#include <vector>

#include "engine/render/particles/particle.h"
#include "engine/render/renderer.h"

namespace nursery {

/// Emits, moves and draws particles, on scaled time. It plays when its object is activated, unless its settings say
/// otherwise, and is stopped and cleared by deactivation. `Play`, `Stop`, `Clear` and `IsPlaying` take in the systems
/// below its object too. It has chance of its own, so effects never change the course of the game.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings initial = {});

    ParticleSettings settings;

    /// Starts from the beginning, after the start delay. Does nothing to a system that is still emitting or inactive.
    void Play();
    /// Ends emission; the particles live out their lives.
    void Stop();
    void Clear();
    void StopAndClear();

    /// Adds particles at once, playing or not.
    void Emit(int count);

    float Duration() const { return settings.duration; }
    bool Loops() const { return settings.loop; }
    bool IsEmitting() const { return _isEmitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin();
    void RunEmitter(float seconds);
    void EmitBetween(float from, float to);
    /// From the space that particles move in to the world.
    Affine Space() const;

    std::vector<Particle> _particles;
    std::minstd_rand _chance;
    float _time = 0;  ///< Into the pass; negative during the start delay.
    float _owed = 0;  ///< The part of a particle that the rate has yet to deliver.
    float _turn = 0;
    bool _isEmitting = false;
};

}  // namespace nursery
