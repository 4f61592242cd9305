/*
 * Keeps a picture in memory that can be changed by the pixel, and sends only the span of changed
 * rows when it is next bound. Writers change `_pixels` and widen that span through `MarkChanged`;
 * `Bind` uploads it and empties it.
 */
#include "engine/render/writable_texture.h"

#include <algorithm>
#include <stdexcept>

namespace nursery {

WritableTexture::WritableTexture(int width, int height, Color32 fill)
    : Texture(width, height, [width, height] { return Pixels(width, height); }) {
    // Checked before the pixels are sized, since a negative side would turn into a huge count
    // there.
    if (width <= 0 || height <= 0) throw std::invalid_argument("A writable texture needs at least one pixel");
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Color32 WritableTexture::GetPixel(int x, int y) const {
    return Contains(x, y) ? _pixels[y * Width() + x] : Color32{};
}

void WritableTexture::SetPixel(int x, int y, Color32 color) {
    if (!Contains(x, y)) return;
    _pixels[y * Width() + x] = color;
    MarkChanged(y, y + 1);
}

void WritableTexture::SetPixels(std::span<const Color32> pixels) {
    if (pixels.size() != _pixels.size()) throw std::invalid_argument("The pixels do not fit the texture");
    for (int y = 0; y < Height(); ++y) {
        const auto row = pixels.subspan(y * Width(), Width());
        const auto target = _pixels.begin() + y * Width();
        // Rows that stay the same are not marked, so setting an identical picture again uploads
        // nothing.
        if (std::equal(row.begin(), row.end(), target)) continue;
        std::copy(row.begin(), row.end(), target);
        MarkChanged(y, y + 1);
    }
}

void WritableTexture::Fill(Color32 color) {
    std::fill(_pixels.begin(), _pixels.end(), color);
    MarkChanged(0, Height());
}

void WritableTexture::MarkChanged(int firstRow, int endRow) {
    // Equal ends mean that nothing is changed. The first change then replaces the span, as a
    // minimum with the old 0 would stretch it to the top row. Changing rows 2 and 7 gives 2 to 8,
    // with those between sent too.
    const bool isFirstChange = _firstChangedRow == _endChangedRow;
    _firstChangedRow = isFirstChange ? firstRow : std::min(_firstChangedRow, firstRow);
    _endChangedRow = isFirstChange ? endRow : std::max(_endChangedRow, endRow);
}

void WritableTexture::Bind(bool /*isShrunk*/) {
    if (!_name.Exists()) {
        const Pixels blank(Width(), Height());
        _name.Create({&blank, 1});
        // A new GL texture holds only blanks, so every row must follow, whatever was marked.
        MarkChanged(0, Height());
    }
    _name.Bind(false);
    if (_firstChangedRow == _endChangedRow) return;

    _upload.resize(static_cast<std::size_t>(_endChangedRow - _firstChangedRow) * Width());
    auto target = _upload.begin();
    // Rows go in reverse order, as the texture's row 0 is the last one here: of 10 rows, changed
    // rows 2 to 4 land in rows 5 to 7, starting at 10 - 5.
    for (int y = _endChangedRow - 1; y >= _firstChangedRow; --y) {
        const auto row = _pixels.begin() + y * Width();
        target = std::transform(row, row + Width(), target, Premultiplied);
    }
    _name.WriteRows(Height() - _endChangedRow, Width(), _upload);
    _firstChangedRow = _endChangedRow = 0;
    // The first upload is the whole picture, which would otherwise stay in memory a third time.
    std::vector<Color32>().swap(_upload);
}

}  // namespace nursery
