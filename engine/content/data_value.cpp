/*
 * Turns JSON into a tree of plain values that can be read without the JSON library. Lists and maps
 * both keep their children in one vector, where a map's children also carry their key. Each value
 * gets its place while the tree is built, and the accessors put it into the errors they throw.
 */
#include "engine/content/data_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"

namespace nursery {

// Being nested, it can fill the private fields while the header stays free of JSON types.
struct DataValue::Reader {
    static DataValue Read(const nlohmann::ordered_json& json, const std::string& place) {
        DataValue value;
        value._place = place;
        // Null, lists and maps leave the scalar at monostate, so every As on them throws.
        if (json.is_boolean()) value._scalar = json.get<bool>();
        if (json.is_number()) value._scalar = json.get<double>();
        if (json.is_string()) value._scalar = json.get<std::string>();
        if (json.is_array()) {
            // The size before the push is the index of the new item, so the first is called "[0]".
            for (const auto& item : json)
                value._items.push_back(Read(item, fmt::format("{}[{}]", place, value.size())));
        }
        if (json.is_object()) {
            for (auto entry = json.begin(); entry != json.end(); ++entry) {
                value._items.emplace_back(Read(*entry, place + "." + entry.key()))._key = entry.key();
            }
        }
        return value;
    }
};

DataValue DataValue::Parse(std::string_view json, const std::string& name) {
    // Without exceptions the parser returns a discarded value for malformed text, which becomes a
    // ContentError below.
    const auto parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded()) throw ContentError(fmt::format("{} is damaged", name));
    return Reader::Read(parsed, name);
}

template <class T>
const T& DataValue::As(std::string_view what) const {
    const T* value = std::get_if<T>(&_scalar);
    if (value == nullptr) throw ContentError(fmt::format("{} is not {}", _place, what));
    return *value;
}

int DataValue::AsInt() const {
    const double number = As<double>("a number");
    // 3.0 gives 3 and 2.5 throws. The accepted range is -2147483647 to 2147483647, checked before
    // the cast because casting a double outside int's range is undefined.
    if (number != std::round(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        throw ContentError(fmt::format("{} is not a whole number", _place));
    }
    return static_cast<int>(number);
}

float DataValue::AsFloat() const {
    return static_cast<float>(As<double>("a number"));
}

bool DataValue::AsBool() const {
    return As<bool>("true or false");
}

const std::string& DataValue::AsText() const {
    return As<std::string>("a text");
}

const DataValue& DataValue::operator[](std::string_view key) const {
    const DataValue* value = Find(key);
    if (value == nullptr) throw ContentError(fmt::format("{} has no \"{}\"", _place, key));
    return *value;
}

const DataValue& DataValue::At(std::size_t index) const {
    if (index >= size()) throw ContentError(fmt::format("{} has no item {}", _place, index));
    return _items[index];
}

// The fallback is only for a missing key. One that is there with null or another type still
// throws.
int DataValue::IntOr(std::string_view key, int fallback) const {
    return Has(key) ? (*this)[key].AsInt() : fallback;
}

float DataValue::FloatOr(std::string_view key, float fallback) const {
    return Has(key) ? (*this)[key].AsFloat() : fallback;
}

bool DataValue::BoolOr(std::string_view key, bool fallback) const {
    return Has(key) ? (*this)[key].AsBool() : fallback;
}

std::string DataValue::TextOr(std::string_view key, std::string_view fallback) const {
    return Has(key) ? (*this)[key].AsText() : std::string(fallback);
}

const DataValue* DataValue::Find(std::string_view key) const {
    const auto found = std::ranges::find(_items, key, &DataValue::_key);
    // List items have empty keys, so an empty key would otherwise match the first of them.
    return found == _items.end() || key.empty() ? nullptr : &*found;
}

}  // namespace nursery
