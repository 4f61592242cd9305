/*
 * Keeps typed values in one in-memory map and writes the whole map to disk when there is something
 * to write. Getters and setters go through the templates `Get` and `Set`, while two flags in the
 * shared store decide whether a save does any work. `Open` supplies the folder, and until then
 * `Save` returns at once and leaves the flags alone. The store has no lock of its own.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/storage/preferences_file.h"

namespace nursery {
namespace {

struct Store {
    std::filesystem::path folder;
    PreferenceValues values;
    // Cleared by each attempt to write, even a failed one; `lastTryFailed` then remembers that the
    // disk is behind.
    bool changedSinceLastTry = false;
    bool lastTryFailed = false;
};

Store store;

template <class T>
const T* Find(std::string_view key) {
    const auto found = store.values.find(key);
    // `get_if` gives null for a value of another type, so a stored int is not converted when a
    // float is asked for.
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T, class Value>
T Get(std::string_view key, Value fallback) {
    const T* held = Find<T>(key);
    return held ? *held : T(fallback);
}

template <class T, class Value>
void Set(std::string_view key, Value value) {
    // An equal value of the same type causes no write. A value of another type is not found here,
    // so it is replaced below along with its type.
    if (const T* held = Find<T>(key); held && *held == value) return;
    store.values.insert_or_assign(std::string(key), T(value));
    store.changedSinceLastTry = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return store.values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (store.values.erase(std::string(key)) > 0) store.changedSinceLastTry = true;
}

void Preferences::DeleteAll() {
    store.values.clear();
    store.changedSinceLastTry = true;
}

void Preferences::Save() {
    // A failed try is repeated here even if nothing has changed since.
    if (store.folder.empty() || !(store.changedSinceLastTry || store.lastTryFailed)) return;
    const std::error_code error = WritePreferencesFile(store.folder, store.values);
    // Of several failures in a row, only the first is logged.
    if (error && !store.lastTryFailed) {
        Log::Error("The preferences cannot be saved in {}: {}", store.folder.string(), error.message());
    }
    store.changedSinceLastTry = false;
    store.lastTryFailed = static_cast<bool>(error);
}

void Preferences::SaveChanges() {
    if (store.changedSinceLastTry) Save();
}

void Preferences::Open(const std::filesystem::path& folder) {
    // Assigning a whole new store also resets both flags, so changes not yet saved are dropped.
    store = {.folder = folder, .values = ReadPreferencesFile(folder)};
}

}  // namespace nursery
