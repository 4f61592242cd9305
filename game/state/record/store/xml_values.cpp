/*
 * Converts plain values to an element's text and back. Each Write overload replaces the text, and
 * the readers that can refuse a text trim it, check it and only then assign, so after a refusal
 * the caller's value is as it was. All refusals here go through Refuse, which throws.
 */
#include "game/state/record/store/xml_values.h"

#include <fmt/core.h>

#include <cmath>

namespace nursery::XML {
namespace {

namespace chrono = std::chrono;

// Each 0 stands for any digit; the other characters must match exactly.
constexpr std::string_view kDateShape = "0000-00-00T00:00:00";

// The lengths must be equal too, so a text cut short is refused.
bool HasDateShape(std::string_view text) {
    return std::ranges::equal(text, kDateShape, [](char given, char shape) {
        return shape == '0' ? given >= '0' && given <= '9' : given == shape;
    });
}

}  // namespace

void Write(XmlElement& element, int value) {
    element.text = std::to_string(value);
}

void Write(XmlElement& element, float value) {
    element.text = fmt::format(
        "{}", std::isfinite(value) ? value : 0.0f);  // What could not be read back must not cost the record.
}

void Write(XmlElement& element, bool value) {
    element.text = value ? "true" : "false";
}

void Write(XmlElement& element, const std::string& value) {
    element.text = value;
}

void Write(XmlElement& element, chrono::local_seconds value) {
    // Rounds down rather than toward zero, so times before 1970 still get a time of day that is
    // not negative.
    const auto midnight = chrono::floor<chrono::days>(value);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(value - midnight);
    element.text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                               static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                               time.hours().count(), time.minutes().count(), time.seconds().count());
}

void Read(const XmlElement& element, int& value) {
    const auto number = ParseNumber<int>(Trim(element.text));
    if (!number) Refuse(element, "a whole number");
    value = *number;
}

void Read(const XmlElement& element, float& value) {
    const auto number = ParseNumber<float>(Trim(element.text));
    if (!number || !std::isfinite(*number)) Refuse(element, "a number");
    value = *number;
}

void Read(const XmlElement& element, bool& value) {
    const std::string_view word = Trim(element.text);
    if (word != "true" && word != "false") Refuse(element, "true or false");
    value = word == "true";
}

void Read(const XmlElement& element, std::string& value) {
    // Not trimmed, unlike the other readers here, since outer spaces can belong to the string.
    value = element.text;
}

void Read(const XmlElement& element, chrono::local_seconds& value) {
    // Anything after the seconds is cut off: "2024-03-09T18:00:00.25" reads as 18:00:00.
    const std::string_view text = Trim(element.text).substr(0, kDateShape.size());
    if (!HasDateShape(text)) Refuse(element, "a date and time");
    // Dereferences without a check, which holds only because the shape test above has found digits
    // at these places.
    const auto digits = [text](std::size_t at, std::size_t count) { return *ParseNumber<int>(text.substr(at, count)); };
    const auto date = chrono::year(digits(0, 4)) / digits(5, 2) / digits(8, 2);
    const auto time = chrono::hours(digits(11, 2)) + chrono::minutes(digits(14, 2)) + chrono::seconds(digits(17, 2));
    // Digits alone do not make a date: 30 February fails the first test and 24:00:00 the second.
    if (!date.ok() || time >= chrono::days(1)) Refuse(element, "a date and time");
    value = chrono::local_days(date) + time;
}

// Never returns, so callers may use the parsed value right after it. At most 60 characters of the
// name are quoted.
void Refuse(const XmlElement& element, std::string_view expected) {
    throw XmlError(fmt::format("<{:.60}> does not hold {}", element.name, expected));
}

}  // namespace nursery::XML
