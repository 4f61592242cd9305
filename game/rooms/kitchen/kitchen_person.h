#pragma once

#include "engine/animation/bone_links.h"
#include "game/rooms/common/insect/bite_mark.h"
#include "game/rooms/kitchen/clean_face/dirt.h"
#include "game/state/minigames/base_mini_game_person.h"
#include "game/state/products/sprite_skin.h"

namespace nursery::kitchen {

/// The baby in the high chair, with all that the kitchen's minigames do to it.
class KitchenPerson final : public BaseMiniGamePerson {
public:
    // Set by the scene.
    Ref<BiteMark> biteMark;
    Ref<Transform> _mosuitoSitTarget;
    /// Its children lead a cookie to the mouth.
    Ref<SceneObject> _cookiesFeedingRoute;
    Ref<Collider2D> _mouthCollider;
    std::vector<Ref<BoneTarget>> _pupils;
    /// What the pupils follow unless a minigame shows them something else: a point before the face that trails the
    /// food in the spoon.
    Ref<Transform> eyesFocus;
    Ref<Dirt> _dirtOnFace;
    Ref<SpriteRenderer> _bibRenderer;
    std::vector<MinigameInstrumentSkin> _bibSkins;
    Ref<SpriteRenderer> _nippleRenderer;
    std::vector<std::string> _happySequence{"3_Happy", "3_Idle"};
    std::vector<std::string> _angryAnimationsSequence{"3_Angry", "3_Idle"};
    std::vector<std::string> _cloudReaction{"3_Check", "3_Idle"};

    bool IsBIttenByMosquito = false;

    const std::vector<MinigameInstrumentSkin>& BibSkins() const { return _bibSkins; }
    Dirt& DirtOnFace() const { return *_dirtOnFace; }
    Collider2D& MouthCollider() const { return *_mouthCollider; }
    SceneObject& CookiesFeedingRoute() const { return *_cookiesFeedingRoute; }
    const Transform& MosuitoSitTarget() const { return *_mosuitoSitTarget; }

    void PlayHappyReaction();
    void CloudReaction() { AddAnim(_cloudReaction, true); }
    /// Bangs on the tray.
    void Angry();
    /// Drinks a bottle of that colour, and answers how many seconds that and its delight take.
    float Drink(Color drink);

    void SetEyesFocusObject(Ref<Transform> objectToSet);
    /// Turns the pupils to that object or back: at once, or with any `duration` above 0 in a fifth of a second.
    void ChangeFocus(bool focusOnObject, float duration);

    void ReactionOnBite();
    void CureBite(float cureDuration) { biteMark->Cure(cureDuration); }
    void ShowNipple(bool isShown) { _nippleRenderer->SetEnabled(isShown); }

    /// An index that names no bib does nothing.
    void SetBibSkin(int index);

private:
    void State_Event(const TrackEntry& entry, const std::string& name) override;
};

}  // namespace nursery::kitchen
