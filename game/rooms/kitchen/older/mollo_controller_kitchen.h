#pragma once

#include <vector>

#include "game/rooms/common/napkin/gam.h"
#include "game/state/products/sprite_skin.h"
#include "game/state/record/babyes.h"
#include "game/state/room/older/older_baby.h"

namespace nursery::kitchen {

/// The baby in the high chair of the older kitchen, on each rig: its clips, its bib and the dirt round its mouth.
class MolloControllerKitchen final : public OlderBaby {
public:
    static constexpr char kBibSkin[] = "Bib";

    /// The one that woke last. The kitchen shows only the chosen one, so that is the chosen one.
    static inline Ref<MolloControllerKitchen> instanse;

    // Set by the scene.
    Babyes _babyType = Babyes::Tiba;
    Ref<Gam> gam;
    /// The two points by the mouth through which a cookie flies.
    std::vector<Ref<Transform>> MouthPointsKooking;
    Ref<SpriteRenderer> _bibRenderer;
    std::vector<MinigameInstrumentSkin> _bibSkins;
    Ref<SpriteRenderer> _nippleRenderer;

    /// "Bib" and an item's name from 1, such as "Bib3", puts on that bib; any other name is the rig's own skin.
    void SetSkin(std::string_view nameSkin) override;
    /// Nothing in the kitchen calls it: the dirt fades in after that time and the view goes on.
    void ShowGam(float time) { StartRoutine(ShowGam1(time)); }
    /// The drink's dirt: it shows when the baby has finished, and then the view goes on.
    Routine ShowGam1(float time);

private:
    void Wake() override;
    void State_Event(const TrackEntry& entry, const std::string& name) override;
};

}  // namespace nursery::kitchen
