#pragma once

#include <fmt/format.h>
#include <iterator>
#include <string>
#include <vector>

namespace nursery::Utils {

template <class Collection>
auto CopyList(const Collection& collection) {
    return std::vector(std::begin(collection), std::end(collection));
}

template <class T>
std::vector<T> CopyArray(const std::vector<T>& array) {
    return array;
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, T element) {
    array.push_back(std::move(element));
    return array;
}

/// An index outside the array gives a plain copy.
template <class T>
std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
}

/// A line for each element, after its index.
template <class Collection>
std::string EnumerableToString(const Collection& collection) {
    std::string text;
    int index = 0;
    for (const auto& element : collection) text += fmt::format("{}:\t{}\n", index++, element);
    return text;
}

/// The length, then a line for each element of a list or entry of a map.
template <class Collection>
std::string ConvertToString(const Collection& collection) {
    std::string text = fmt::format("Length = {}\n", std::size(collection));
    if constexpr (requires { typename Collection::mapped_type; }) {
        for (const auto& [key, value] : collection) text += fmt::format("{}:\t{}\n", key, value);
    } else {
        text += EnumerableToString(collection);
    }
    return text;
}

}  // namespace nursery::Utils
