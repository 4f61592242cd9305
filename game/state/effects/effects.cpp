/*
 * Describes particle effects as plain settings and attaches them to objects. Effects that end pass
 * through `Once`, which works out their duration from the bursts and lifetimes, while the looping
 * ones are returned directly with a steady rate. The two paper effects give only their bursts and
 * flight and get the rest from `AsPaper`. Settings are built anew on each call, so a caller can
 * alter its own before handing them to `Add`.
 */
#include "game/state/effects/effects.h"

#include "engine/content/content.h"

namespace nursery::effects {
namespace {

/// A burst waits for the first frame, and so may its last particle's death.
constexpr float kSlack = 0.1f;

// A name may be repeated to give it a larger share of the list: two of three entries in `Stars`
// are "Star".
std::vector<Sprite> Art(std::initializer_list<std::string_view> items) {
    std::vector<Sprite> sprites;
    for (const std::string_view item : items)
        sprites.push_back(Content::GetSprite("sheets/effects/" + std::string(item)));
    return sprites;
}

// Keys are a fraction of life and a scale. A particle that lives 1.2 seconds overshoots to 1.15 at
// 0.12, rests at full size from 0.24, and shrinks away from 0.9.
LifeCurve PopInAndShrink() {
    return {{{0, 0}, {0.1f, 1.15f}, {0.2f, 1}, {0.75f, 1}, {1, 0}}};
}

// Only the last fifth of life fades: 0.6 seconds of a life of 3.
LifeCurve FadeLate() {
    return {{{0.8f, 1}, {1, 0}}};
}

// Needs at least one burst, with the latest listed last, and the lifetime already set. For
// `Confetti` the duration is 0.5 + 3 + 0.1 = 3.6 seconds. Ending sooner would break the promise
// that no particle is left.
ParticleSettings Once(ParticleSettings settings) {
    settings.duration = settings.bursts.back().time + settings.lifetime.max + kSlack;
    return settings;
}

// Overwrites the looks, turning and sway, so values that a caller gives for these are lost. Bursts
// and lifetime must come from the caller, since the duration is worked out here at the end.
ParticleSettings AsPaper(ParticleSettings settings) {
    settings.rotation = {0, 360};
    settings.spin = {-200, 200};
    settings.sway = {0.05f, 0.3f};
    settings.swayRate = 0.8f;
    settings.flutter = {0.5f, 1.3f};
    settings.sprites = Art({"ConfettiStrip", "ConfettiStrip", "ConfettiDot", "ConfettiCurl", "ConfettiStar"});
    settings.colors = {Color::Hex(0xff6f91), Color::Hex(0xffc933), Color::Hex(0x7ed262),
                       Color::Hex(0x55b4f7), Color::Hex(0xae8bf2), Color::Hex(0xff9a52)};
    settings.size = {0.28f, 0.48f};
    settings.sizeOverLife = {{{0, 0}, {0.04f, 1}}};
    settings.alphaOverLife = FadeLate();
    return Once(std::move(settings));
}

}  // namespace

ParticleSystem& Add(SceneObject& parent, std::string name, ParticleSettings settings, int order) {
    SceneObject& object = parent.AddChild(std::move(name));
    // Switched off before the system is added, so the effect does not start until someone
    // activates the object.
    object.SetActive(false);
    auto& system = object.Add<ParticleSystem>(std::move(settings));
    system.sortingOrder = order;
    return system;
}

ParticleSettings Confetti() {
    return AsPaper({
        .bursts = {{0, 110}, {0.25f, 70}, {0.5f, 70}},
        .shape = ParticleSettings::Shape::Box,
        .area = {13, 3},
        .direction = {5, 175},
        .speed = {5, 17},
        .lifetime = {2.2f, 3},
        .gravity = {0, -6.5f},
        .drag = 2.2f,
    });
}

// Angles run counter-clockwise from the right. The two ranges mirror each other about straight up:
// 180 - 82 = 98 and 180 - 35 = 145. Change them together to keep the corners alike.
ParticleSettings ConfettiCannon(Corner corner) {
    return AsPaper({
        .bursts = {{0, 60}, {0.2f, 35}, {0.4f, 35}},
        .direction = corner == Corner::Left ? Spread(35, 82) : Spread(98, 145),
        .speed = {12, 31},
        .lifetime = {2.2f, 3},
        .gravity = {0, -6.5f},
        .drag = 2.2f,
    });
}

ParticleSettings Stars() {
    return Once({
        .bursts = {{0, 12}, {0.15f, 8}},
        .speed = {4, 10},
        .lifetime = {1, 1.3f},
        .gravity = {0, -2},
        .drag = 3,
        .rotation = {-30, 30},
        .spin = {-160, 160},
        .sprites = Art({"Star", "Star", "StarPeach"}),
        .size = {0.45f, 0.9f},
        .sizeOverLife = PopInAndShrink(),
    });
}

// The directions span 240 degrees centred on straight up, which leaves out a wedge pointing down.
// Gravity is positive here, so the hearts go on drifting upwards as drag slows them.
ParticleSettings Hearts() {
    return Once({
        .bursts = {{0, 8}, {0.15f, 4}, {0.3f, 4}},
        .direction = {-30, 210},
        .speed = {4.5f, 9},
        .lifetime = {1.1f, 1.4f},
        .gravity = {0, 3},
        .drag = 3,
        .rotation = {-20, 20},
        .sway = {0.05f, 0.15f},
        .sprites = Art({"Heart", "Heart", "HeartPale"}),
        .size = {0.5f, 0.95f},
        .sizeOverLife = PopInAndShrink(),
    });
}

ParticleSettings Flowers() {
    return Once({
        .bursts = {{0, 12}, {0.2f, 8}},
        .shape = ParticleSettings::Shape::Ring,
        .area = {1.2f, 1.2f},
        .fliesOutward = true,
        .speed = {2.5f, 7},
        .lifetime = {1.3f, 1.7f},
        .gravity = {0, 0.8f},
        .drag = 2.5f,
        .rotation = {0, 360},
        .spin = {-90, 90},
        .sprites = Art({"FlowerPink", "FlowerLilac", "FlowerWhite"}),
        .size = {0.5f, 0.9f},
        .sizeOverLife = PopInAndShrink(),
    });
}

// The bursts overlap: the first sparkles live at least 0.55 seconds and the last appear at 0.36,
// so for a moment all 16 are there.
ParticleSettings Twinkle() {
    return Once({
        .bursts = {{0, 5}, {0.12f, 4}, {0.24f, 4}, {0.36f, 3}},
        .area = {3, 2.8f},
        .fliesOutward = true,
        .speed = {0.3f, 0.9f},
        .lifetime = {0.55f, 0.75f},
        .spin = {-50, 50},
        .sprites = Art({"Twinkle"}),
        .size = {0.5f, 1.1f},
        .sizeOverLife = {{{0, 0}, {0.25f, 1}, {0.5f, 0.9f}, {1, 0}}},
    });
}

// Starts at 0.4 of its size instead of nothing, so the puff shows at once in a life of about half
// a second.
ParticleSettings Kick() {
    return Once({
        .bursts = {{0, 14}},
        .shape = ParticleSettings::Shape::Ring,
        .area = {0.5f, 0.5f},
        .fliesOutward = true,
        .speed = {4, 9},
        .lifetime = {0.45f, 0.65f},
        .drag = 6,
        .rotation = {0, 360},
        .spin = {-120, 120},
        .sprites = Art({"Puff", "Puff", "Star"}),
        .size = {0.5f, 0.95f},
        .sizeOverLife = {{{0, 0.4f}, {0.2f, 1}, {0.55f, 0.9f}, {1, 0}}},
    });
}

// Droplets are at full size from birth and shrink only in the second half of their life.
ParticleSettings BubblePop() {
    return Once({
        .bursts = {{0, 12}},
        .shape = ParticleSettings::Shape::Ring,
        .area = {1, 1},
        .fliesOutward = true,
        .speed = {2, 4},
        .lifetime = {0.3f, 0.45f},
        .gravity = {0, -4},
        .drag = 4,
        .facesMotion = true,
        .sprites = Art({"Drop", "Bubble"}),
        .size = {0.18f, 0.32f},
        .sizeOverLife = {{{0.5f, 1}, {1, 0}}},
    });
}

// Between 6 * 1.8 and 6 * 2.8, about 11 to 17, are alive once it is running. Size and alpha share
// the key at 0.93: there a bubble swells and vanishes together, as if it burst, so move both keys
// at once.
ParticleSettings Bubbles() {
    return {
        .loop = true,
        .rate = 6,
        .area = {1.6f, 0.4f},
        .direction = {68, 112},
        .speed = {0.9f, 1.7f},
        .followsEmitter = false,
        .lifetime = {1.8f, 2.8f},
        .sway = {0.06f, 0.2f},
        .swayRate = 0.7f,
        .sprites = Art({"Bubble"}),
        .size = {0.25f, 0.7f},
        .sizeOverLife = {{{0, 0}, {0.12f, 0.85f}, {0.93f, 1}, {1, 1.3f}}},
        .alphaOverLife = {{{0.93f, 1}, {1, 0}}},
    };
}

// Each one travels 0.9 * 2.8, about 2.5 units, and 1.1 * 2.8 means about three are alive at a
// time.
ParticleSettings Sleep() {
    return {
        .loop = true,
        .rate = 1.1f,
        .direction = {58, 64},
        .speed = 0.9f,
        .lifetime = 2.8f,
        .rotation = {-5, 20},
        .sway = 0.08f,
        .swayRate = 0.5f,
        .sprites = Art({"Sleep"}),
        .size = 0.8f,
        .sizeOverLife = {{{0, 0}, {0.1f, 0.45f}, {1, 1}}},
        .alphaOverLife = FadeLate(),
    };
}

// The lifetime sets how far the water falls, as nothing here stops it. The slowest, shortest-lived
// drop falls about 3.5 * 0.5 + 5 * 0.25 = 3 units and the fastest about 5. The directions are 18
// degrees to either side of straight down.
ParticleSettings Shower() {
    return {
        .loop = true,
        .rate = 80,
        .shape = ParticleSettings::Shape::Box,
        .area = {0.7f, 0.15f},
        .direction = {252, 288},
        .speed = {3.5f, 5},
        .followsEmitter = false,
        .lifetime = {0.5f, 0.62f},
        .gravity = {0, -10},
        .facesMotion = true,
        .sprites = Art({"Drop"}),
        .size = {0.2f, 0.34f},
        .sizeOverLife = {{{0, 0.5f}, {0.3f, 1}}},
        .alphaOverLife = FadeLate(),
    };
}

}  // namespace nursery::effects
