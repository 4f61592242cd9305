/*
 * Keeps one integer per baby in the preferences, and one more key that tells whether any baby was
 * ever marked. The marks are read afresh at each question, while the newness is read once, at
 * construction.
 */
#include "game/hub/beds/babies_in_bed_data.h"

#include <utility>

#include "engine/storage/preferences.h"

namespace nursery::hub {

namespace {

constexpr std::string_view KEY_VALUE = "BabyInBed_";
constexpr std::string_view KEY_NEW = "BabiesInBedDataCreated";
constexpr int VALUE_FALSE = 0;
constexpr int VALUE_TRUE = 1;

}  // namespace

BabiesInBedData::BabiesInBedData() : _isNew(!Preferences::HasKey(KEY_NEW)) {}

void BabiesInBedData::SetBabyInBed(Babyes babyes, bool value) {
    // The key is written just once per object, by the first mark, even when that mark is false.
    if (std::exchange(_isNew, false)) Preferences::SetInt(KEY_NEW, VALUE_TRUE);
    Preferences::SetInt(GetKeyFor(babyes), value ? VALUE_TRUE : VALUE_FALSE);
}

bool BabiesInBedData::IsCharacterInBed(Babyes babyes) {
    // A baby that was never marked counts as out of bed.
    return Preferences::GetInt(GetKeyFor(babyes), VALUE_FALSE) == VALUE_TRUE;
}

std::string BabiesInBedData::GetKeyFor(Babyes babyes) {
    return std::string(KEY_VALUE).append(EnumName(babyes));
}

}  // namespace nursery::hub
