#pragma once

#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace nursery {

/// A texture that the game paints into. Pixels count from the bottom left, row by row, and are not premultiplied.
/// A change shows in the next frame; only the rows that changed are uploaded. Main thread only.
class WritableTexture final : public Texture {
public:
    WritableTexture(int width, int height, Color32 fill = {});

    /// Transparent outside the picture.
    Color32 GetPixel(int x, int y) const;
    /// Does nothing outside the picture.
    void SetPixel(int x, int y, Color32 color);

    std::span<const Color32> GetPixels() const { return _pixels; }
    /// Throws std::invalid_argument unless there is one for every pixel.
    void SetPixels(std::span<const Color32> pixels);

    void Fill(Color32 color);

    void Bind(bool isShrunk) override;

private:
    bool Contains(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }
    void MarkChanged(int firstRow, int endRow);

    std::vector<Color32> _pixels;
    std::vector<Color32> _upload;
    int _firstChangedRow = 0;
    int _endChangedRow = 0;
};

}  // namespace nursery
