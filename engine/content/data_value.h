#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nursery {

/// A value from a file in `content/data/`: a list, a map, a number, a truth value, a text or nothing.
/// Asking for what it does not hold throws a `ContentError` that says where, such as "data/goods[2].price".
///
///     for (const DataValue& good : Content::GetData("data/goods")) Add(good["sprite"].AsText(),
///     good["price"].AsInt());
class DataValue {
public:
    /// `name` is what messages call it.
    static DataValue Parse(std::string_view json, const std::string& name);

    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    const std::string& AsText() const;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const DataValue& operator[](std::string_view key) const;
    const DataValue& At(std::size_t index) const;

    // For keys that may be left out.
    int IntOr(std::string_view key, int fallback) const;
    float FloatOr(std::string_view key, float fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    std::string TextOr(std::string_view key, std::string_view fallback) const;

    /// The items of a list or the values of a map, in the order of the file.
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }

    /// Its key in the map that holds it; empty in a list.
    const std::string& Key() const { return _key; }

private:
    struct Reader;

    const DataValue* Find(std::string_view key) const;

    template <class T>
    const T& As(std::string_view what) const;

    std::string _place;
    std::string _key;
    std::variant<std::monostate, bool, double, std::string> _scalar;
    std::vector<DataValue> _items;
};

}  // namespace nursery
