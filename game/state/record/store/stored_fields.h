#pragma once

#include <algorithm>

#include "game/state/record/store/progress_base.h"
#include "game/state/record/store/xml.h"

// How a store's fields become preferences: each is kept as its XML.
namespace nursery {

/// The stored record replaces the field. What the text lacks keeps the record's defaults.
template <XML::Record R>
StoredField StoredRecord(std::string name, std::string key, R& record) {
    return {.name = std::move(name),
            .key = std::move(key),
            .type = typeid(R),
            .write = [&record] { return XML::Serialize(record); },
            .read = [&record](const std::string& text) { record = XML::Deserialize<R>(text); },
            .clear = [&record] { record = R(); }};
}

/// Copies the stored items over the first ones of the array, which keeps its length: stored items beyond it are
/// dropped, and its own beyond the stored ones keep their values.
template <class T>
void LoadArrayField(std::vector<T>& items, const std::vector<T>& stored) {
    std::copy_n(stored.begin(), std::min(items.size(), stored.size()), items.begin());
}

/// An array field, loaded by `LoadArrayField`. Cleared, it keeps its length and has default items.
template <class T>
StoredField StoredArray(std::string name, std::string key, std::vector<T>& items) {
    return {
        .name = std::move(name),
        .key = std::move(key),
        .type = typeid(std::vector<T>),
        .write = [&items] { return XML::Serialize(items); },
        .read = [&items](const std::string& text) { LoadArrayField(items, XML::Deserialize<std::vector<T>>(text)); },
        .clear = [&items] { items.assign(items.size(), T{}); }};
}

}  // namespace nursery
