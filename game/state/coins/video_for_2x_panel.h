#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "framework/core/views/ordered_views_manager.h"
#include "game/state/coins/coin_anim_ctrl.h"

namespace nursery {

/// The reward panel: it shows what the last task earned, and pays that each time it is closed.
class VideoFor2xPanel final : public Component, public IOrderedView {
public:
    // Set by the scene.
    Ref<CoinAnimCtrl> _coinsView;
    /// All that is seen, the close button included; inactive while the panel is closed.
    Ref<SceneObject> assebledPanel;
    Ref<Text> txtGlobalScore;
    Ref<Text> txtTaskScore;
    Ref<Text> txtBtnVideoScore;
    Ref<SceneObject> objRays;
    /// Never shown.
    Ref<SceneObject> objBtnVideoNew;
    Ref<SceneObject> objBtnOk;
    /// Inactive captions: Russian, English, Arabic, German, Portuguese, Polish, Spanish, Italian, French.
    std::vector<Ref<SceneObject>> InscriptionImg;
    /// Has the trigger "Enable".
    Ref<Animator> animElements;

    void EnablePanel();
    void BtnClose();
    /// Does nothing for a language without a caption.
    void SwitchInscription(std::string_view languageName) const;
    static void SoundFxVshoooh();

    void OnVisibilityChanged(bool visible) override { assebledPanel->SetActive(visible); }

private:
    /// How fast the rays turn, in degrees a second of the wall clock.
    static constexpr float rotationSpeed = -10;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { _throbbing.Stop(); }
    void OnDestroy() override { RemoveView(); }

    void ShowAmounts() const;
    Routine Throbbing() const;

    RoutineHandle _throbbing;
};

}  // namespace nursery
