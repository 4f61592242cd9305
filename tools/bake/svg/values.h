#pragma once

#include <cairo.h>

#include <initializer_list>
#include <vector>

#include "engine/content/baked/art.h"
#include "tools/bake/svg/elements.h"

/// Reads attribute values. What cannot be read is a `Mistake`.
namespace nursery::bake {

/// An affine map in the SVG's own terms: pixels, y down.
struct Matrix : cairo_matrix_t {
    Matrix() : cairo_matrix_t{1, 0, 0, 1, 0, 0} {}
    Matrix(double a, double b, double c, double d, double e, double f) : cairo_matrix_t{a, b, c, d, e, f} {}

    static Matrix Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix Scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// Applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    baked::Point operator()(double x, double y) const;
    Matrix Inverse() const;
};

/// Any count of numbers.
std::vector<double> Numbers(Element element, const char* attribute);

/// One of the allowed counts of numbers, or none if the attribute is absent.
std::vector<double> Numbers(Element element, const char* attribute, std::initializer_list<std::size_t> counts);

double Number(Element element, const char* attribute, double fallback = 0);
int Integer(Element element, const char* attribute, int fallback = 0);

/// The number in a property's value, which may end in "px"; `fallback` if the value is empty.
double NumberIn(Element element, std::string_view value, double fallback);

/// "#rgb", "#rrggbb" or "white".
baked::Rgba ColourIn(Element element, std::string_view value);

Matrix TransformOf(Element element);

/// From the element's own coordinates to those of one of its ancestors.
Matrix TransformUpTo(Element element, Element ancestor);

/// From coordinates about the element's pivot to its own.
Matrix PivotOf(Element element);

}  // namespace nursery::bake
