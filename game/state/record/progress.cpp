#include "game/state/record/progress.h"

#include "engine/storage/preferences.h"
#include "game/state/record/store/record_fields.h"
#include "game/state/record/store/xml.h"

namespace nursery {
namespace {

template <class Record>
StoredField Stored(std::string name, std::string key, Record& record) {
    return {.name = std::move(name),
            .key = std::move(key),
            .type = typeid(Record),
            .write = [&record] { return XML::Serialize(record); },
            .read = [&record](const std::string& text) { record = XML::Deserialize<Record>(text); },
            .clear = [&record] { record = Record(); }};
}

}  // namespace

std::vector<StoredField> Progress::Fields() {
    return {Stored("p_game", "Progress+Game+p_game", p_game),
            Stored("p_tutorial", "Progress+Tutorial+p_tutorial", p_tutorial),
            Stored("p_mollo", "Progress+Mollo+p_mollo", p_mollo),
            Stored("p_prices", "Progress+Prices+p_prices", p_prices)};
}

void Progress::ResetProgress() {
    instance().Reset();
    instance().SetupStartingProgressData();
}

void Progress::Reset() {
    Preferences::DeleteAll();
    Preferences::SetInt(kWasResetKey, 1);
    Preferences::Save();
    ClearAllFields();
}

}  // namespace nursery
