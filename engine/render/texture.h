#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/render/gl/texture_name.h"
#include "engine/render/pixels.h"

namespace nursery {

/// A picture that can be drawn. Its pixels are fetched and sent to the GPU only when it is first drawn, so a run that
/// never draws needs no GL and decodes nothing. It may be made and destroyed on any thread.
class Texture {
public:
    /// Gives the pixels, as often as they are needed. If it throws, that is logged and the texture draws nothing.
    using Source = std::function<Pixels()>;

    Texture(int width, int height, Source source);
    explicit Texture(Pixels pixels);
    virtual ~Texture() = default;

    /// An ordinary image file, read at once to learn its size. Throws as `LoadPixels` does.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);

    /// Promises that nothing shows through any of its pixels, which lets a painter skip blending.
    bool isOpaque = false;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::int64_t Area() const { return std::int64_t{_width} * _height; }

    /// Decodes ahead of the first draw, so that the frame need not. Safe on any thread; throws what the source throws.
    void Prepare();

    /// Whether drawing it would have nothing to decode. Safe on any thread.
    bool IsPrepared() const;

    /// Whether the GPU has all of it. Safe on any thread.
    bool IsUploaded() const;

    /// Sends its pixels to the GPU a band of rows at a time, decoding them first if it must, until all are there or
    /// `deadline` has passed; at least one band a call, so that a load always moves on. Tells whether all are there.
    /// Drawing it sends whatever is left first, so that a picture is never drawn half sent. Needs the GL context.
    bool UploadUntil(std::chrono::steady_clock::time_point deadline);

    /// Frees the pixels and the GPU's copy. The next draw fetches them again.
    void Unload();

    /// For painters: makes it GL's current texture, uploading what is new. `isShrunk` says that it is about to be
    /// drawn at less than half its size, which needs the slower filter.
    virtual void Bind(bool isShrunk);

protected:
    gl::TextureName _name;

private:
    void PrepareLocked();
    void StartUpload();
    void SendBand();

    int _width;
    int _height;
    Source _source;
    mutable std::mutex _mutex;
    std::vector<Pixels> _levels;  ///< Decoded but not yet uploaded: full size, half size, and so on.
    bool _hasSmallLevels = false;
    /// Where the upload has got to: the level and, in it, the first row not yet sent.
    std::size_t _sendingLevel = 0;
    int _sendingRow = 0;
};

}  // namespace nursery
