/*
 * Names the four saved records and resets them: each becomes one preference, and a reset assigns
 * defaults in place, so references to the records still hold.
 */
#include "game/state/record/progress.h"

#include "engine/storage/preferences.h"
#include "game/state/record/store/record_fields.h"
#include "game/state/record/store/stored_fields.h"

namespace nursery {

std::vector<StoredField> Progress::Fields() {
    return {StoredRecord("p_game", "Progress+Game+p_game", p_game),
            StoredRecord("p_tutorial", "Progress+Tutorial+p_tutorial", p_tutorial),
            StoredRecord("p_mollo", "Progress+Mollo+p_mollo", p_mollo),
            StoredRecord("p_prices", "Progress+Prices+p_prices", p_prices)};
}

void Progress::ResetProgress() {
    instance().Reset();
    instance().SetupStartingProgressData();
}

void Progress::Reset() {
    Preferences::DeleteAll();
    // Follows `DeleteAll`, which would otherwise remove this mark too.
    Preferences::SetInt(kWasResetKey, 1);
    Preferences::Save();
    // Changes memory only; the next save writes the defaults out.
    ClearAllFields();
}

}  // namespace nursery
