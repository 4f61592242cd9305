#pragma once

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

}  // namespace nursery::hub
