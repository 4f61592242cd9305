/*
 * Gives a particle its random start, steps its motion and works out how it looks at its present
 * age. `Born` makes all the random draws, and `Pose` and `Tint` then compute from the stored
 * values without changing them. Both divide by `lifetime`, so they need one above zero.
 */
#include "engine/render/particles/particle.h"

#include <numbers>

namespace nursery {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

float Pick(Spread spread, std::minstd_rand& chance) {
    return Lerp(spread.min, spread.max, float(chance()) / float(std::minstd_rand::max()));
}

Vec2 Towards(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// From -0.5 to 0.5 each way.
Vec2 PointIn(ParticleSettings::Shape shape, float turn, std::minstd_rand& chance) {
    const float first = Pick({0, 1}, chance);
    const float second = Pick({0, 1}, chance);
    if (shape == ParticleSettings::Shape::Box) return Vec2(first, second) - 0.5f;
    // The area within a radius grows with its square, so the root spreads points evenly over the
    // ellipse: a draw of 0.25 lands half way out.
    const float reach = shape == ParticleSettings::Shape::Ring ? 1 : std::sqrt(second);
    return Towards(turn * kFullTurn) * (reach / 2);
}

}  // namespace

float LifeCurve::At(float life) const {
    if (keys.empty()) return 1;
    // Finds the first key past `life`, so keys must be in rising order. Of two keys at the same
    // life the later one counts, which allows a sudden step. Keys of 0 at birth and 1 at 0.5 give
    // 0.5 at a life of 0.25.
    const auto next = std::ranges::upper_bound(keys, life, {}, &Key::life);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Lerp(previous.value, next->value, InverseLerp(previous.life, next->life, life));
}

Particle Particle::Born(const ParticleSettings& settings, float turn, std::minstd_rand& chance) {
    const Vec2 place = PointIn(settings.shape, turn, chance) * settings.area;
    // A particle born exactly at the origin, as with an `area` of zero, has no outward way and
    // falls back on `direction`.
    const Vec2 heading = settings.fliesOutward && place != Vec2(0)
                             ? Normalized(place)
                             : Towards(glm::radians(Lerp(settings.direction.min, settings.direction.max, turn)));
    return {
        .position = place,
        .velocity = heading * Pick(settings.speed, chance),
        .lifetime = Pick(settings.lifetime, chance),
        .size = Pick(settings.size, chance),
        .rotation = Pick(settings.rotation, chance),
        .spin = Pick(settings.spin, chance),
        .sway = Pick(settings.sway, chance),
        .flutter = Pick(settings.flutter, chance),
        .phase = Pick({0, kFullTurn}, chance),
        .sprite = static_cast<unsigned>(chance()),
        .color = settings.colors.empty() ? kWhite : settings.colors[chance() % settings.colors.size()],
    };
}

void Particle::Advance(float seconds, Vec2 gravity, float drag) {
    age += seconds;
    const Vec2 before = velocity;
    velocity = (velocity + gravity * seconds) * std::exp(-drag * seconds);
    // The mean of the old and new velocity makes steady gravity without drag independent of the
    // frame rate: from rest at -10, one step of 1 s and two of 0.5 s both fall 5.
    position += (before + velocity) * (seconds / 2);
}

Affine Particle::Pose(const ParticleSettings& settings) const {
    const float scale = size * settings.sizeOverLife.At(age / lifetime);
    const Vec2 heading = Normalized(velocity);
    const bool leads = settings.facesMotion && heading != Vec2(0);
    // The sprite's up axis is `right` turned a quarter left, which here comes out as the reverse
    // of `heading`, so the foot points forward.
    const Vec2 right = leads ? Vec2(-heading.y, heading.x) : Towards(glm::radians(rotation + spin * age));
    const float flatness = flutter == 0 ? 1 : std::cos(phase + flutter * age * kFullTurn);
    const float swing = sway * std::sin(phase + settings.swayRate * age * kFullTurn);
    return {right * scale, Vec2(-right.y, right.x) * (scale * flatness), position + Vec2(swing, 0)};
}

Color Particle::Tint(const ParticleSettings& settings) const {
    return color.WithAlpha(color.a * settings.alphaOverLife.At(age / lifetime));
}

}  // namespace nursery
