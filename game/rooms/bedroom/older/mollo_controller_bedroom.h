#pragma once

#include <vector>

#include "game/rooms/bedroom/bed_room_person.h"
#include "game/state/record/mollo_stan.h"
#include "game/state/room/older/older_baby.h"

namespace nursery::bedroom {

/// The baby in the cradle of the older bedroom, on each rig. It loops the clips of its state (asleep, falling asleep,
/// sad, after the mobile, ...), which is saved for a night that is taken up again, and has the one-off sequences that
/// the view asks for.
class MolloControllerBedroom final : public OlderBaby {
public:
    static constexpr char kNippleSkin[] = "Nipple";

    /// The one that woke last: the chosen baby's, since only its rig is ever active.
    static inline Ref<MolloControllerBedroom> instance;

    // Set by the scene.
    /// The smell of a full diaper.
    Ref<SceneObject> Smoke;
    Ref<BiteMark> spriteCircleWince;
    Ref<SpriteRenderer> nipple;
    InstrumentSkins nippleSkins;

    MolloStan curentMolloStan = MolloStan::Sleep;
    /// Entered once the current state has played through; `None` for none.
    MolloStan nextStan = MolloStan::None;

    /// Saves the state, and plays its clips over and over. One without clips counts as `Sleep`.
    void NextTypeAnim(MolloStan stan);
    void SetTypeAnim() { NextTypeAnim(curentMolloStan); }
    /// Lying awake by day, until the list runs out.
    void SetStartDayAnim();
    /// In turn; each clip like the last loops. A skin, unless empty, is put on at once and again a moment later.
    void SetAnims(const Clips& clips, const std::string& skin);
    /// Then the sad loop.
    void SetAnims(const std::string& clip, bool loop);
    void SetAnimAfterNiple();
    void SetYawn();
    void SetAnimAfterMobilDay();
    void SetAnimAfterSharmankaDay();
    /// The baby cries over a full diaper.
    void SetPoo();
    void SetAnim(const std::string& clip) { OlderBaby::AddAnim(clip); }
    /// "Nipple3" is the third pacifier; any other name is one of the rig's skins.
    void SetSkin(std::string_view nameSkin) override;
    /// Fades the bite away over that many seconds.
    void HideWince(float seconds) { spriteCircleWince->Cure(seconds); }
    void BlickCircleWince() { spriteCircleWince->Show(); }

private:
    /// A state and the clips it plays over and over.
    struct ItemAnim {
        MolloStan molloStan = MolloStan::Sleep;
        /// Kept for the record only.
        int stepStan = 0;
        Clips animanions;
    };

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void State_Event(const TrackEntry& entry, const std::string& name) override;
    void ClipBegan(const TrackEntry& entry);
    void ClipFinished(const TrackEntry& entry);

    /// The states that have clips, filled when the baby wakes.
    std::vector<ItemAnim> itemsAnim;
    std::string nameLastAnim;
    /// The clips of the state while they play, and how many of them have started; null once others take over.
    const Clips* stateClips = nullptr;
    size_t stateClipsStarted = 0;
};

}  // namespace nursery::bedroom
