#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "framework/services/scenes/scenes.h"
#include "game/rooms/common/napkin/gam.h"
#include "game/state/clouds/wish_cloud.h"
#include "game/state/scene_kit/button_collider.h"

namespace nursery {

/// The wet napkin of the diaper table and the older kitchen. Once armed, the child strokes it over a `Gam`; each time
/// it comes onto the spot is one pass. When the spot is gone the napkin flies into the bin, and a new one lies ready.
class SalfetkaMove final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public ITriggerListener {
public:
    static constexpr int kHintId = 35;
    /// The names of the spots that it wipes.
    static constexpr char kBodyDirt[] = "dirt_body";
    static constexpr char kFaceDirt[] = "kawa_morda";

    static inline Ref<SalfetkaMove> instanse;

    // Set by the scene.
    /// The spot's collider, enabled when the napkin is picked up.
    Ref<Collider2D> BoxGom;
    /// The flight: above the bin, and in it.
    std::vector<Ref<SceneObject>> PoinsMove;
    /// The bin's front, which is raised over the napkin for the flight.
    Ref<SpriteRenderer> musornik;
    /// On the baby.
    Ref<ButtonCollider> BtnPlaceMollo;
    Scenes currentScene = Scenes::Kitchen;
    /// Needed at the diaper table only, where it shows from the first pick-up until the spot is gone.
    Ref<Slider> progress;
    Ref<SceneObject> _tutorialNepkin;
    /// Hidden at the first pick-up. May be empty.
    Ref<WishCloud> _wishCloud;
    float speed = 30;

    /// The spot is gone and the flight has begun: the room goes on from here.
    Event<> OnWiped;

    /// Arms it for one spot.
    void StartWork();

    /// Shows its hand after the usual delay, if hints are on.
    void ScheduleHint() const;

    void OnBtnPlaceMolloClick(const std::string&) { BoxGom->SetEnabled(true); }

    bool IsTakingTouches() const override { return !end; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    void Wake() override;
    void OnEnable() override { BtnPlaceMollo->onClick += Bind(this, &SalfetkaMove::OnBtnPlaceMolloClick); }
    void OnDisable() override;
    void Update() override;

    void SetArmed(bool isArmed);
    void FinishProgress() const;
    void ThrowAway(Ref<SceneObject> spot);

    Vec3 StartPoz{0};
    bool move = false;
    /// Not armed.
    bool end = true;
    bool isCloudHidden = false;
};

/// Makes `place`, an empty group, the napkin. The caller sets its fields.
SalfetkaMove& AddNapkin(SceneObject& place);

/// Makes `spot` a dirt spot that cannot be wiped until the napkin is picked up. It has a picture and a collider.
Gam& AddDirtSpot(SceneObject& spot);

}  // namespace nursery
