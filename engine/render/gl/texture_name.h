#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

namespace nursery::gl {

/// Owns a texture object of the GL context, or none. Only making, binding and writing one need the context; it can
/// be let go on any thread.
class TextureName {
public:
    TextureName() = default;
    TextureName(const TextureName&) = delete;
    TextureName& operator=(const TextureName&) = delete;
    /// Lets go of its own and takes over the other's, which is left with none.
    TextureName& operator=(TextureName&& other) noexcept;
    ~TextureName() { Release(); }

    bool Exists() const { return _name != 0; }

    /// `levels` is the picture alone, or with all of its halvings down to one pixel.
    void Create(std::span<const Pixels> levels);
    /// As `Create`, but makes room for the levels without sending their pixels, for `WriteRows` to send later.
    void Reserve(std::span<const Pixels> levels);
    /// As `Create`, but white, each texel's alpha its coverage, and two bytes a texel; all clear at first.
    void CreateCoverage(int width, int height);
    void Bind(bool usesSmallLevels);

    /// Replaces whole rows of one level of the bound texture, from `firstRow` on, in the order of GL's rows.
    void WriteRows(int firstRow, int width, std::span<const Color32> rows, int level = 0);
    /// Replaces a rectangle of the bound one that `CreateCoverage` made, a byte a texel, in the order of GL's rows.
    void WriteCoverage(IVec2 corner, IVec2 size, std::span<const std::uint8_t> coverage);

    void Release();

    /// Deletes the objects that were let go, oldest first, until `deadline` has passed; at least one a call. The
    /// rest wait for the next call. Once none is left, gives the memory freed meanwhile back to the system. Needs the
    /// context.
    static void DeleteReleased(std::chrono::steady_clock::time_point deadline);

    /// What all that exist hold, as sent, in bytes: where the memory of a scene goes.
    static std::size_t BytesHeld();

private:
    /// A new name, bound, that clamps at its edges.
    void Generate();
    void Make(std::span<const Pixels> levels, bool sendsPixels);

    unsigned _name = 0;
    bool _usesSmallLevels = false;
    std::size_t _bytes = 0;
};

/// Whether this GL takes halved levels for a texture of that size.
bool CanShrink(int width, int height);

}  // namespace nursery::gl
