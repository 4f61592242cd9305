/*
 * Turns a snippet of SVG into a bitmap trimmed to its ink. The snippet is first measured without
 * drawing, then drawn through librsvg and Cairo into a view somewhat larger than its shapes. If
 * ink touches the edge of the view, it is drawn again in a wider one. Every view uses one unit per
 * texel, so measured and drawn coordinates can be added directly.
 */
#include "tools/bake/pictures/raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <bit>
#include <cmath>
#include <memory>

namespace nursery::bake {
namespace {

/// Shapes are measured without their clips, so the area drawn may well exceed what a texture can hold.
constexpr double kFarthestInk = 8192;
constexpr int kMargin = 2;
// With a filter the margins tried are 32, 128 and 512; without one they are 2, 8, 32, 128 and 512.
// Both series land on the last.
constexpr int kFirstFilterMargin = 32;
constexpr int kLastFilterMargin = 512;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error, and copies its message before freeing it.
void Check(GError* error, Element object) {
    if (error == nullptr) return;
    const std::string message = error->message;
    g_error_free(error);
    throw Mistake(object, "cannot be drawn: " + message);
}

Handle Parse(const Snippet& snippet, double density, const Area& view, Element object) {
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}" )svg"
        R"svg(overflow="visible" font-family="Comfortaa"><g transform="scale({4})">{5}</g></svg>)svg",
        view.x, view.y, view.width, view.height, density, snippet.markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    Check(error, object);
    return handle;
}

Area Measure(const Snippet& snippet, double density, Element object) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Parse(snippet, density, {0, 0, 1, 1}, object).get(), nullptr, &viewport, &ink,
                                       nullptr, &error);
    Check(error, object);
    // The negated test also turns away NaN, which no comparison accepts, before the casts to int
    // below.
    if (!(ink.width <= kFarthestInk && ink.height <= kFarthestInk)) {
        throw Mistake(object, fmt::format("its shapes spread over {:.0f} x {:.0f} texels; split it into several "
                                          "named groups or lower its data-density",
                                          ink.width, ink.height));
    }
    // Rounds outwards to whole texels: ink from -3.2 to 6.8 gives left -4 and width 7 + 4 = 11.
    const int left = static_cast<int>(std::floor(ink.x));
    const int top = static_cast<int>(std::floor(ink.y));
    return {left, top, static_cast<int>(std::ceil(ink.x + ink.width)) - left,
            static_cast<int>(std::ceil(ink.y + ink.height)) - top};
}

/// Cairo keeps a texel as one native word, alpha in its top byte.
void ReorderChannels(Bitmap& bitmap) {
    for (Texel& texel : bitmap.texels) {
        // The word 0x80402010 becomes the bytes 40, 20, 10, 80 in hex: red, green, blue, alpha.
        // Colours stay multiplied by alpha, as Cairo stores them.
        const auto word = std::bit_cast<std::uint32_t>(texel);
        texel = {std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word), std::uint8_t(word >> 24)};
    }
}

Bitmap Draw(const Snippet& snippet, double density, const Area& view, Element object) {
    const Handle handle = Parse(snippet, density, view, object);
    Bitmap bitmap(view.width, view.height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.texels.data()), CAIRO_FORMAT_ARGB32,
                                            view.width, view.height, view.width * int{sizeof(Texel)});
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(view.width), double(view.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Released before the error is checked, since Check throws. Finishing the surface also ends
    // Cairo's use of the bitmap's memory before it is read.
    cairo_destroy(context);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    Check(error, object);
    ReorderChannels(bitmap);
    return bitmap;
}

}  // namespace

Raster Rasterize(const Snippet& snippet, double density, Element object) {
    const Area shapes = Measure(snippet, density, object);
    // A blur or a shadow reaches beyond its shapes by an amount that only drawing it tells.
    for (int margin = snippet.hasFilter ? kFirstFilterMargin : kMargin;; margin *= 4) {
        const Area view = shapes.Grown(margin);
        const Bitmap bitmap = Draw(snippet, density, view, object);
        const Area ink = bitmap.Ink();
        if (ink.width == 0) return {};
        // Ink in the outermost row or column may go on beyond it. At the last margin the picture
        // is taken as it is.
        const bool isCut =
            ink.x == 0 || ink.y == 0 || ink.x + ink.width == view.width || ink.y + ink.height == view.height;
        if (!isCut || margin >= kLastFilterMargin) {
            // Ink is found relative to the view, so the view's corner is added back.
            return {bitmap.Cropped(ink), {view.x + ink.x, view.y + ink.y, ink.width, ink.height}};
        }
    }
}

}  // namespace nursery::bake
