#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/texture_name.h"
#include "engine/render/pixels.h"
#include "engine/render/texture_levels.h"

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
    /// Says that it is art for the whole frame at full size, which a smaller window shows with fewer texels: it is
    /// then kept with just as many, which saves memory and uploads. Set before it is first prepared.
    bool followsWindow = false;

    /// The share of the texels of such art, each way, that a window of that size shows: at most 1, in eighths, so
    /// that a window resized a little needs no new textures.
    static float DetailFor(IVec2 windowSize);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::int64_t Area() const { return std::int64_t{_width} * _height; }

    /// Gives this frame's drawing its few milliseconds for sending finer pixels to a window that has grown. Call it
    /// before drawing, on the thread that draws.
    static void BeginFrame();

    /// Decodes ahead of the first draw, so that the frame need not; `detail` is that of the window if it follows
    /// one. Safe on any thread; throws what the source throws.
    void Prepare(float detail);

    /// Whether drawing it would have nothing to decode. Safe on any thread.
    bool IsPrepared() const;

    /// Whether the GPU has made room for it, which is the first step of an upload. Safe on any thread.
    bool HasRoom() const;

    /// Whether the GPU has all of it; not while another thread decodes it. Safe on any thread, and never waits.
    bool IsUploaded() const;

    /// Sends its pixels to the GPU a band of rows at a time, decoding them first if it must, until all are there or
    /// `deadline` has passed; at least one band a call, so that a load always moves on. Tells whether all are there.
    /// Drawing it sends whatever is left first, so that a picture is never drawn half sent. Needs the GL context.
    bool UploadUntil(std::chrono::steady_clock::time_point deadline);

    /// Frees the pixels and the GPU's copy. The next draw fetches them again.
    void Unload();

    /// The share of its texels, each way, that it keeps: 1 unless it follows a small window.
    float Detail() const;

    /// For painters: makes it GL's current texture, uploading what is new. `isShrunk` says that it is about to be
    /// drawn at less than half its size, which needs the slower filter.
    virtual void Bind(bool isShrunk);

protected:
    gl::TextureName _name;

private:
    /// Finer pixels for a window that has grown, decoded on a thread and sent a few bands a frame while the coarser
    /// ones are still drawn, which they then replace.
    struct Finer {
        float detail = 1;
        std::future<std::vector<Pixels>> decoding;
        LevelsToSend sending;
        gl::TextureName name;
        bool hasSmallLevels = false;
        bool hasFailed = false;
    };

    void PrepareLocked(float detail);
    void StartUpload(float detail);
    /// For the window as it is now.
    float WantedDetail() const;
    void Refine(float detail);
    /// Whether the finer pixels are there to send; logs it once if they cannot be.
    bool IsDecoded(Finer& finer) const;

    int _width;
    int _height;
    Source _source;
    mutable std::mutex _mutex;
    LevelsToSend _sending;  ///< Decoded but not yet uploaded.
    bool _hasSmallLevels = false;
    float _detail = 1;  ///< Of what is decoded or uploaded.
    std::unique_ptr<Finer> _finer;
};

}  // namespace nursery
