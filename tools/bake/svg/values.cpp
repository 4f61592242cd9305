/*
 * Turns attribute text into numbers, colours and matrices, and throws a `Mistake` for the element
 * when the text does not fit. Number lists, single numbers and the arguments of transforms go
 * through one parser. Matrices compose with the right-hand one applied first, so transforms
 * multiply in the order in which SVG writes them.
 */
#include "tools/bake/svg/values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace nursery::bake {
namespace {

std::vector<double> NumbersIn(Element element, std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : Words(text)) {
        // One word may hold several numbers, as in "10-20".
        for (const char* next = word.c_str(); *next != '\0' && std::string_view(next) != "px";) {
            double number = 0;
            // std::from_chars refuses a leading plus, so it is skipped. It reads as far as it can:
            // "10-20" gives 10 and then -20, and "5px" leaves the suffix that ends the loop.
            const auto [end, error] = std::from_chars(next + (*next == '+' ? 1 : 0), word.data() + word.size(), number);
            // from_chars accepts "inf" and "nan", which are refused here.
            if (error != std::errc() || !std::isfinite(number)) {
                throw Mistake(element, fmt::format("\"{}\" is not a number", word));
            }
            numbers.push_back(number);
            next = end;
        }
    }
    return numbers;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Matrix Rotation(double degrees) {
    Matrix rotation;
    cairo_matrix_init_rotate(&rotation, Radians(degrees));
    return rotation;
}

std::optional<Matrix> TransformStep(std::string_view name, const std::vector<double>& n) {
    const bool isOne = n.size() == 1;
    const bool isOneOrTwo = isOne || n.size() == 2;
    if (name == "translate" && isOneOrTwo) return Matrix::Translation(n[0], isOne ? 0 : n[1]);
    // back() is the only number in scale(2), which then scales both axes, and the second in
    // scale(2 3).
    if (name == "scale" && isOneOrTwo) return Matrix::Scaling(n[0], n.back());
    if (name == "rotate" && isOne) return Rotation(n[0]);
    if (name == "rotate" && n.size() == 3) {
        // Read from the right: moves the given centre to the origin, turns, and moves it back.
        return Matrix::Translation(n[1], n[2]) * Rotation(n[0]) * Matrix::Translation(-n[1], -n[2]);
    }
    if (name == "skewX" && isOne) return Matrix(1, 0, std::tan(Radians(n[0])), 1, 0, 0);
    if (name == "skewY" && isOne) return Matrix(1, std::tan(Radians(n[0])), 0, 1, 0, 0);
    if (name == "matrix" && n.size() == 6) return Matrix(n[0], n[1], n[2], n[3], n[4], n[5]);
    return std::nullopt;
}

}  // namespace

Matrix Matrix::operator*(const Matrix& inner) const {
    Matrix product;
    // Cairo applies its first operand first, so `inner` is passed before `this`.
    cairo_matrix_multiply(&product, &inner, this);
    return product;
}

baked::Point Matrix::operator()(double x, double y) const {
    cairo_matrix_transform_point(this, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

Matrix Matrix::Inverse() const {
    Matrix inverse = *this;
    cairo_matrix_invert(&inverse);
    return inverse;
}

std::vector<double> Numbers(Element element, const char* attribute) {
    return NumbersIn(element, element.attribute(attribute).value());
}

std::vector<double> Numbers(Element element, const char* attribute, std::initializer_list<std::size_t> counts) {
    std::vector<double> numbers = Numbers(element, attribute);
    // An attribute that is present but holds no number is refused unless 0 is among the counts,
    // while a missing one gives an empty list.
    if (Has(element, attribute) && std::ranges::count(counts, numbers.size()) == 0) {
        throw Mistake(element, fmt::format("{} takes {} number(s)", attribute, fmt::join(counts, " or ")));
    }
    return numbers;
}

double Number(Element element, const char* attribute, double fallback) {
    const std::vector<double> numbers = Numbers(element, attribute, {1});
    return numbers.empty() ? fallback : numbers[0];
}

int Integer(Element element, const char* attribute, int fallback) {
    constexpr double kLargest = 1e9;
    const double number = Number(element, attribute, fallback);
    // The range is checked before the cast, as converting a double that an int cannot hold is
    // undefined.
    if (number != std::round(number) || std::abs(number) > kLargest) {
        throw Mistake(element, fmt::format("{} takes a whole number", attribute));
    }
    return static_cast<int>(number);
}

double NumberIn(Element element, std::string_view value, double fallback) {
    const std::vector<double> numbers = NumbersIn(element, value);
    return numbers.empty() ? fallback : numbers[0];
}

baked::Rgba ColourIn(Element element, std::string_view value) {
    if (value == "white") return {};
    unsigned bits = 0;
    const char* end = value.data() + value.size();
    const bool isShort = value.size() == 4;
    // The length is tested first, so an empty value never reaches value[0]. Comparing the end
    // pointer catches a digit that is not hexadecimal, as in "#12x456".
    if ((!isShort && value.size() != 7) || value[0] != '#' ||
        std::from_chars(value.data() + 1, end, bits, 16).ptr != end) {
        throw Mistake(element, fmt::format("write the colour \"{}\" as #rrggbb", value));
    }
    const unsigned width = isShort ? 4 : 8;
    const unsigned full = (1U << width) - 1;
    // Place 0 is the last channel, blue. "#f80" has width 4 and full 15, which gives red 15/15,
    // green 8/15 and blue 0.
    const auto channel = [&](unsigned place) { return float((bits >> (place * width)) & full) / float(full); };
    return {channel(2), channel(1), channel(0), 1};
}

Matrix TransformOf(Element element) {
    const std::string_view whole = element.attribute("transform").value();
    Matrix matrix;
    for (std::string_view rest = whole; !Words(rest).empty();) {
        const auto open = rest.find('(');
        const auto close = rest.find(')');
        const std::vector<std::string> name = Words(rest.substr(0, open));
        std::optional<Matrix> step;
        if (open < close && close != rest.npos && name.size() == 1) {
            step = TransformStep(name[0], NumbersIn(element, rest.substr(open + 1, close - open - 1)));
        }
        if (!step) throw Mistake(element, fmt::format("cannot read transform=\"{}\"", whole));
        // "translate(10) scale(2)" takes x = 1 to 2 and then to 12: the step written last is
        // applied first.
        matrix = matrix * *step;
        rest.remove_prefix(close + 1);
    }
    return matrix;
}

Matrix TransformUpTo(Element element, Element ancestor) {
    // The ancestor's own transform is left out. `ancestor` must be the element itself or one above
    // it, as the recursion stops nowhere else.
    return element == ancestor ? Matrix() : TransformUpTo(element.parent(), ancestor) * TransformOf(element);
}

Matrix PivotOf(Element element) {
    const std::vector<double> pivot = Numbers(element, "data-pivot", {2});
    return pivot.empty() ? Matrix() : Matrix::Translation(pivot[0], pivot[1]);
}

}  // namespace nursery::bake
