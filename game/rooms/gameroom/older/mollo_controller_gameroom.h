#pragma once

#include "game/state/room/older/older_baby.h"

namespace nursery::gameroom::older {

/// The baby in the older game room, whom the wardrobe dresses along with its double. It plays its clips' sounds by the
/// game room's rule, from a tenth of a second after each activation.
class MolloControllerGameRoom final : public OlderBaby {
public:
    static inline Ref<MolloControllerGameRoom> instanse;

    bool isWhine_soundOne = false;

    /// The clip that plays now; empty while none does.
    std::string_view NameCurrentAnim() const { return nameCurrentAnim(); }

    /// Also takes off whatever was put on the rig.
    void SetSkin(std::string_view nameSkin) override;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void State_Event(const TrackEntry& entry, const std::string& name) override;
    void StartEvent() { OlderBaby::OnEnable(); }
};

}  // namespace nursery::gameroom::older
