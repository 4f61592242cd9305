/*
 * Each baby's need is a JSON text in the preferences under the name of its `Babyes` member. Reads
 * go through `Find`, which checks the text and deletes one it cannot read; changes write the whole
 * record anew. The chosen baby is kept apart from these, as a plain integer.
 */
#include "game/state/needs/baby_need_controller.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/state/needs/character_saver.h"

namespace nursery {
namespace {

constexpr char chosenBaby[] = "ChosenBaby";

/// A missing member keeps the value; one that is no member of the enumeration fails.
template <NamedEnum E>
bool ReadMember(const nlohmann::json& record, const char* name, E& value) {
    const auto stored = record.find(name);
    if (stored == record.end()) return true;
    for (const E member : EnumValues<E>()) {
        // Compared as a double because narrowing to `int` could turn a huge number into a valid
        // member: 4294967296 would become 0. Members are matched by their integers, so renumbering
        // an enumeration changes what saved records mean.
        if (stored->is_number_integer() && stored->get<double>() == static_cast<int>(member)) {
            value = member;
            return true;
        }
    }
    return false;
}

bool ReadMember(const nlohmann::json& record, const char* name, bool& value) {
    const auto stored = record.find(name);
    if (stored == record.end()) return true;
    // The type is tested first because `get<bool>()` throws on any other kind of value.
    if (stored->is_boolean()) value = stored->get<bool>();
    return stored->is_boolean();
}

std::optional<BabyNeed> Parse(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which is not an object, so it
    // fails below just as a valid `[]` does.
    const auto record = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    BabyNeed need;
    const bool isSound = record.is_object() && ReadMember(record, "NeedSatisfied", need.NeedSatisfied) &&
                         ReadMember(record, "Task", need.Task) && ReadMember(record, "Baby", need.Baby);
    return isSound ? std::optional(need) : std::nullopt;
}

void Store(Babyes baby, const BabyNeed& need) {
    const nlohmann::ordered_json record{
        {"NeedSatisfied", need.NeedSatisfied}, {"Task", need.Task}, {"Baby", need.Baby}};
    Preferences::SetString(EnumName(baby), record.dump());
}

}  // namespace

std::optional<BabyNeed> BabyNeedController::Find(Babyes baby) {
    const std::string key = EnumName(baby);
    // Tells a baby without a record, which is normal, from one whose text is unreadable and
    // deserves the warning.
    if (!Preferences::HasKey(key)) return std::nullopt;
    const std::optional<BabyNeed> need = Parse(Preferences::GetString(key));
    if (!need) {
        Log::Warning("The saved need of {} cannot be read and is dropped", key);
        // With the key gone, the next call finds no record and does not warn again.
        Preferences::DeleteKey(key);
    }
    return need;
}

void BabyNeedController::SetNeed(Babyes baby, Task task) {
    Store(baby, {.Task = task, .Baby = baby});
}

void BabyNeedController::SetNeedSatisfied(Babyes baby, bool needSatisfied) {
    std::optional<BabyNeed> need = Find(baby);
    if (!need) return;
    need->NeedSatisfied = needSatisfied;
    CharacterSaver::prevBaby = baby;
    Store(baby, *need);
    // Raised after the record is stored, so handlers that call `Find` read the new state.
    OnSetAllData.Raise();
}

void BabyNeedController::MarkServed(Babyes baby, const std::vector<Task>& served) {
    // With `Task::Diapers` served, a baby that needs `Task::Diapers` is marked true and one that
    // needs `Task::BathRoom` false, which also takes back an earlier true.
    SetNeedSatisfied(baby, std::ranges::count(served, GetNeed(baby)) > 0);
}

Scenes BabyNeedController::GetTargetScene(Task task) {
    // Searches by the first half of each pair. Several needs may share a room, as both kitchen
    // needs do, so the table cannot be read backwards for a single need.
    const auto entry = std::ranges::find(_scenes, task, &std::pair<Task, Scenes>::first);
    return entry == _scenes.end() ? Scenes::None : entry->second;
}

void BabyNeedController::SetCurrentCharacter(Babyes baby) {
    Preferences::SetInt(chosenBaby, static_cast<int>(baby));
}

Babyes BabyNeedController::GetCurrentCharacter() {
    return static_cast<Babyes>(Preferences::GetInt(chosenBaby));
}

}  // namespace nursery
