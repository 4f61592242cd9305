#pragma once

#include <vector>

#include "game/hub/touch/drag.h"

namespace nursery::hub {

/// The drag of a baby, which is drawn over everything while it is carried.
class CharacterDrag final : public Drag {
private:
    void Start() override;
    void SetCharacterForDrag();
    void BeginDrag() override;
    void EndDrag() override;

    int _startLayer = 0;
};

/// The babies first, then the other things the child can carry: one list to listen to.
inline std::vector<Ref<Drag>> Carried(const std::vector<Ref<CharacterDrag>>& characters,
                                      const std::vector<Ref<CameraFollowBehavior>>& others) {
    std::vector<Ref<Drag>> drags(characters.begin(), characters.end());
    drags.insert(drags.end(), others.begin(), others.end());
    return drags;
}

}  // namespace nursery::hub
