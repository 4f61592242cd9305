/*
 * Gives the gifts their random looks and their bursts. RandomizeFlyableLook picks a skin or a
 * colour where there is one and starts the flying clip; SmashFlyable starts the burst and returns
 * its length in seconds.
 */
#include "game/rooms/gameroom/gift_box/gifts.h"

#include "engine/core/random.h"

namespace nursery::gameroom {
namespace {

constexpr float kDragonPoofSeconds = 1;
constexpr std::string_view kPlainSkin = "default";

/// A pop that hides the gift's picture behind its burst, and lasts as long as the burst.
float Burst(SpriteRenderer& picture, ParticleSystem& burst) {
    picture.SetEnabled(false);
    burst.Play();
    return burst.Duration();
}

}  // namespace

void Baloon::RandomizeFlyableLook() {
    if (_skins.empty()) return;
    const BaloonSkin& skin = Random::Pick(_skins);
    Get<Animator>().Play(skin.IdleAimationName());
    _spriteRenderer->sprite = skin.Sprite();
}

float Baloon::SmashFlyable() {
    return Burst(*_spriteRenderer, *_smashParticle);
}

float BubbleGameRoom::SmashFlyable() {
    return Burst(*_spriteRenderer, *_smashParticle);
}

void FlyableButterfly::RandomizeFlyableLook() {
    if (_skins.empty()) return;
    const Color wings = Random::Pick(_skins);
    for (const Ref<SpriteRenderer>& part : _coloredParts) part->color = wings;
    _animator->Play("Butterfly_Fly");
}

float FlyableButterfly::SmashFlyable() {
    // Only the flier goes dark. The pop hangs on the gift itself, which has to stay active for the
    // burst to be seen.
    _animator->object().SetActive(false);
    _smashParticle->Play();
    return _smashParticle->Duration();
}

void FlyableDragon::Initialization() {
    FlyableSmashedObject::Initialization();
    _dragonAnimation = Get<Skeleton>();
}

void FlyableDragon::RandomizeFlyableLook() {
    // The plain skin is left out of the draw: of "default", "green" and "red", only the last two
    // can come up.
    std::vector<std::string> skins;
    for (const std::string& skin : _dragonAnimation->Skins()) {
        if (skin != kPlainSkin) skins.push_back(skin);
    }
    if (!skins.empty()) {
        _dragonAnimation->SetSkin(Random::Pick(skins));
        _dragonAnimation->SetClip("Fly", /*loop=*/true);
    }
    _dragonAnimation->flipX = Random::Value() < 0.5f;
}

float FlyableDragon::SmashFlyable() {
    _dragonAnimation->SetClip("Poof", /*loop=*/true);
    return kDragonPoofSeconds;
}

float FlyableHeart::SmashFlyable() {
    _animator->SetTrigger("Smash");
    // An animator without this clip has no length to give, and the burst then counts as 0 seconds.
    return _animator->ClipLength("HeartKiss_Poof").value_or(0);
}

}  // namespace nursery::gameroom
