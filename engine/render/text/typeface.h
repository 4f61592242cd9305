#pragma once

#include <filesystem>

#include "engine/render/pixels.h"

// The font library's own name for its font, declared here so that only typeface.cpp includes the library.
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace nursery {

/// A glyph's coverage, in the alpha channel, and where its top left lies from the pen, in pixels with y up.
struct GlyphImage {
    Pixels pixels;
    int left = 0;
    int top = 0;
};

/// A font file. Measures are in ems. A letter that it lacks is "?", except "►", which it draws itself.
class Typeface {
public:
    /// Throws std::runtime_error, naming the file.
    explicit Typeface(const std::filesystem::path& file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float Advance(char32_t letter);
    float Kerning(char32_t left, char32_t right);

    /// At `size` pixels to the em, grown by `outline` pixels all round.
    GlyphImage Rasterize(char32_t letter, int size, int outline);

private:
    void SetSize(int size);
    char32_t Provided(char32_t letter) const;

    _TTF_Font* _font = nullptr;
    int _size = 0;
    float _ascent = 0;
    float _descent = 0;
};

}  // namespace nursery
