/*
 * Moves a store's fields between memory and the preferences. `Open` loads them, lets the subclass
 * set up its starting data and then subscribes to scene loads. Loading, saving and clearing each
 * ask `Fields` for a new list, whose functions do the actual work.
 */
#include "game/state/record/store/progress_base.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace nursery {
namespace {

void CreateDefaultField(const StoredField& field) {
    field.clear();
}

void LoadField(const StoredField& field) {
    if (!Preferences::HasKey(field.key)) return CreateDefaultField(field);
    try {
        field.read(Preferences::GetString(field.key));
    } catch (const std::runtime_error& error) {
        Log::Warning("The saved record {} cannot be read and starts afresh: {}", field.key, error.what());
        CreateDefaultField(field);
    }
}

}  // namespace

void RecordStore::Open() {
    LoadAllFields();
    SetupStartingProgressData();
    // Subscribed last, so no scene load can save defaults over stored text that is still unread.
    SceneManager::OnLoaded() += Bind(this, &RecordStore::SaveAllFields);
}

void RecordStore::LoadAllFields() {
    for (const StoredField& field : Fields()) LoadField(field);
}

void RecordStore::SaveAllFields() {
    SaveFieldsWhere([](const StoredField&) { return true; });
}

void RecordStore::SaveFieldsWhere(const std::function<bool(const StoredField&)>& isWanted) {
    for (const StoredField& field : Fields()) {
        if (isWanted(field)) Preferences::SetString(field.key, field.write());
    }
}

void RecordStore::ClearAllFields() {
    for (const StoredField& field : Fields()) CreateDefaultField(field);
}

void RecordStore::OnAppQuit() {
    SaveAllFields();
    // Comes after the fields are set, so that their new texts are included.
    Preferences::Save();
}

}  // namespace nursery
