#pragma once

#include "game/rooms/bedroom/skins.h"
#include "game/rooms/common/insect/bite_mark.h"
#include "game/state/minigames/base_mini_game_person.h"
#include "game/state/record/game_enums.h"

namespace nursery::bedroom {

using Clips = std::vector<std::string>;

/// Makes a blanket lie over the baby's body and under its arms.
inline void TuckIn(Skeleton& baby, SceneObject& blanket) {
    blanket.SetParent(baby.Bone("Blanket"));
}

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
    void TuckIn(SceneObject& blanket) const { bedroom::TuckIn(AnimMollo(), blanket); }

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

// What a baby in the cradle does, in either bedroom.

/// Waking a little and nodding off again.
inline const Clips kDozing{"1_Wakeup", "1_GoSleep", "1_Sleep"};
/// At night, below this the baby only dozes.
inline constexpr float kDozyActivity = 10.1f;
/// Livelier the higher `activity` is, in percent.
Clips ClipsForActivity(float activity, Season dayTime);
/// A minute or so of lying awake by day, fidgeting now and then.
Clips DrawDayIdleClips();

}  // namespace nursery::bedroom
