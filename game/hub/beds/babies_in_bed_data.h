#pragma once

#include <string>

#include "game/state/record/babyes.h"

namespace nursery::hub {

/// Which babies lie in the bed panel, kept in the preferences.
class BabiesInBedData {
public:
    BabiesInBedData();

    /// No baby had ever been marked when this was made, and none has been through it.
    bool IsNew() const { return _isNew; }

    void SetBabyInBed(Babyes babyes, bool value);
    static bool IsCharacterInBed(Babyes babyes);
    static std::string GetKeyFor(Babyes babyes);

private:
    bool _isNew;
};

}  // namespace nursery::hub
