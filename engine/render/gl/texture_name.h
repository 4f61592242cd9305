#pragma once

#include <span>

#include "engine/render/pixels.h"

namespace nursery::gl {

/// Owns a texture object of the GL context, or none. Only making, binding and writing one need the context; it can
/// be let go on any thread.
class TextureName {
public:
    TextureName() = default;
    TextureName(const TextureName&) = delete;
    TextureName& operator=(const TextureName&) = delete;
    ~TextureName() { Release(); }

    bool Exists() const { return _name != 0; }

    /// `levels` is the picture alone, or with all of its halvings down to one pixel.
    void Create(std::span<const Pixels> levels);
    void Bind(bool usesSmallLevels);

    /// Replaces whole rows of the bound texture, from `top` down.
    void WriteRows(int top, int width, std::span<const Color32> rows);

    void Release();

    /// Deletes the objects that were let go since the last call. Needs the context.
    static void DeleteReleased();

private:
    unsigned _name = 0;
    bool _usesSmallLevels = false;
};

/// Whether this GL takes halved levels for a texture of that size.
bool CanShrink(int width, int height);

}  // namespace nursery::gl
