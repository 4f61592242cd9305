#pragma once

#include "engine/core/math.h"
#include "engine/render/writable_texture.h"

namespace nursery {

/// A record of where a finger has rubbed, which hides or reveals the sprite that it is given to. It is spread over
/// the sprite's bounds in the world. Places and sizes are in the mask's own pixels, from the bottom left.
/// It is kept and counted in memory, so it works without drawing.
class EraseMask {
public:
    enum class Mode { Reveal, Erase };

    EraseMask(int width, int height, Mode startMode = Mode::Erase) : mode(startMode), _texture(width, height) {}

    Mode mode;
    float alpha = 1;  ///< Fades the whole sprite.

    int Width() const { return _texture.Width(); }
    int Height() const { return _texture.Height(); }

    /// Dabs a round, soft-edged brush that fills a box of `size` about `centre`.
    void Stamp(Vec2 centre, Vec2 size);

    /// Lays a layer of that opacity over everything.
    void Cover(float opacity);

    void Clear();

    /// The share of the pixels that have been touched at all, 0 to 1.
    float Coverage() const { return float(_touched) / float(Width() * Height()); }

    Texture& GetTexture() { return _texture; }

private:
    void Raise(int x, int y, float opacity);

    WritableTexture _texture;
    int _touched = 0;
};

}  // namespace nursery
