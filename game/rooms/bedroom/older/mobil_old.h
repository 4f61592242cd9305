#pragma once

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/input/handlers.h"
#include "game/rooms/bedroom/older/mobil_hanging_toy.h"
#include "game/rooms/common/melody.h"

namespace nursery::bedroom {

/// The mobile over the cradle of the older bedroom, with the top and the toys chosen in `MobilConstructorOLD`. Each
/// tap spins it faster; from the fourth the indicator fills, and when it is full the mobile goes.
class MobilOld final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ItemMobil {
        std::string name;
        Ref<Transform> tran;
        Ref<SpriteRenderer> ren;
    };

    static constexpr int kToys = 4;

    // Set by the scene.
    Ref<SceneObject> Tutorial;
    Ref<Skeleton> AnimMobilTop;
    /// Turns the four toys.
    Ref<Animator> toysAnimator;
    /// The four toys, each dressed as its own; the first hangs at the left.
    Ref<MobilHangingToy> AnimMobilBottom1;
    Ref<MobilHangingToy> AnimMobilBottom2;
    Ref<MobilHangingToy> AnimMobilBottom3;
    Ref<MobilHangingToy> AnimMobilBottom4;
    /// Whose turn decides which toys draw in front.
    Ref<Transform> Center;
    std::array<ItemMobil, kToys> listObj;
    /// "toy1" is the first of these.
    InstrumentSkins toySkins;
    float speedStep = 0.2f;
    std::vector<std::string> soundSay{"tg-58", "tg-59"};

    std::string NameTopAnim = "1";
    std::string NameTopSkin = "1";
    /// The toys of the four places, by their numbers from 1.
    std::string NameBottomSkin1 = "9";
    std::string NameBottomSkin2 = "9";
    std::string NameBottomSkin3 = "9";
    std::string NameBottomSkin4 = "9";

    /// That of the place from 0.
    const std::string& NameBottomSkin(int place) const;

    /// Puts the mobile up with that top and those toys, and waits for taps.
    void Show(const std::string& topAnim, const std::string& topSkin, const std::string& toy1, const std::string& toy2,
              const std::string& toy3, const std::string& toy4);
    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    /// The toys hang still again.
    void ToStart();
    void EndGame();

    bool IsTakingTouches() const override { return step <= kFullSpeedTaps; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static constexpr int kFullSpeedTaps = 5;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Arm();
    void StartAnim(bool play);
    void RotateMobil();
    void SetSpeed() const;
    MobilHangingToy& HangingToy(int place) const;

    Melody sound;
    float speedAnim = 0;
    int step = 0;
    bool one_z = false;
    bool isFirstClick = false;
    Vec3 vecCenter{0};
    Vec2 firstPressPos{0};
    Vec2 secondPressPos{0};
};

}  // namespace nursery::bedroom
