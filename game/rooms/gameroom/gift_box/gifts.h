#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/rooms/gameroom/gift_box/flyable_smashed_object.h"

// The five kinds of gift that fly out of the box. Their fields are set by their templates.
namespace nursery::gameroom {

/// A balloon of one of several colours, each with its own way of swaying. It bursts into shreds.
class Baloon final : public FlyableSmashedObject {
public:
    struct BaloonSkin {
        nursery::Sprite _sprite;
        std::string _idleAimationName;

        const nursery::Sprite& Sprite() const { return _sprite; }
        const std::string& IdleAimationName() const { return _idleAimationName; }
    };

    Ref<ParticleSystem> _smashParticle;
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<BaloonSkin> _skins;

private:
    void RandomizeFlyableLook() override;
    float SmashFlyable() override;
};

class BubbleGameRoom final : public FlyableSmashedObject {
public:
    Ref<ParticleSystem> _smashParticle;
    Ref<SpriteRenderer> _spriteRenderer;

private:
    float SmashFlyable() override;
};

/// A fluttering butterfly whose wings take one of several colours.
class FlyableButterfly final : public FlyableSmashedObject {
public:
    Ref<Animator> _animator;
    Ref<ParticleSystem> _smashParticle;
    std::vector<Ref<SpriteRenderer>> _coloredParts;
    std::vector<Color> _skins;

private:
    void RandomizeFlyableLook() override;
    float SmashFlyable() override;
};

/// A little dragon in one of the skins of its rig, flying either way.
class FlyableDragon final : public FlyableSmashedObject {
private:
    void Initialization() override;
    void RandomizeFlyableLook() override;
    float SmashFlyable() override;

    Ref<Skeleton> _dragonAnimation;
};

/// A heart that blows a kiss as it flies.
class FlyableHeart final : public FlyableSmashedObject {
public:
    Ref<Animator> _animator;

private:
    void RandomizeFlyableLook() override { _animator->SetTrigger("HeartKiss_Fly"); }
    float SmashFlyable() override;
};

}  // namespace nursery::gameroom
