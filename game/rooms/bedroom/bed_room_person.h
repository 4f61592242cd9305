#pragma once

#include "game/rooms/bedroom/skins.h"
#include "game/rooms/common/insect/bite_mark.h"
#include "game/state/minigames/base_mini_game_person.h"
#include "game/state/record/game_enums.h"

namespace nursery::bedroom {

using Clips = std::vector<std::string>;

/// The baby in the cradle, with its pacifier and its mosquito bite.
class BedRoomPerson final : public BaseMiniGamePerson {
public:
    // Set by the scene.
    Ref<BiteMark> biteMark;
    Ref<Transform> _mosuitoSitTarget;
    Ref<SpriteRenderer> _nippleRenderer;
    InstrumentSkins _nippleSkins;

    /// Stays set for the rest of the visit.
    bool IsBIttenByMosquito = false;

    const InstrumentSkins& NippleSkins() const { return _nippleSkins; }
    const Transform& MosuitoSitTarget() const { return *_mosuitoSitTarget; }

    /// An index that names no pacifier does nothing. The clips show and hide it.
    void SetNippleSkin(int index) { Wear(*_nippleRenderer, _nippleSkins, index); }
    /// Makes a blanket lie over the baby's body and under its arms.
    void TuckIn(SceneObject& blanket) const { blanket.SetParent(AnimMollo().Bone("Blanket")); }

    void ReactionOnBite();
    void CureBite(float cureDuration) { biteMark->Cure(cureDuration); }

    /// Plays clips that are the livelier the higher `activity` is, in percent.
    void SetGameAnimationBasedOnActivity(float activity, Season dayTime, bool replace);

private:
    Routine IdleSequnceCoroutine(float delay) override;
    void State_Event(const TrackEntry& entry, const std::string& name) override;
};

/// The clips that many times over.
Clips Repeated(const Clips& clips, int times);

}  // namespace nursery::bedroom
