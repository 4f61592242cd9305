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
    /// The same for the window as it is now. Main thread: a thread that decodes ahead is given it, not let read the
    /// window.
    static float WindowDetail();

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::int64_t Area() const { return std::int64_t{_width} * _height; }

    /// Gives this frame's drawing its few milliseconds for sending finer pixels to a window that has grown. Call it
    /// before drawing, on the thread that draws.
    static void BeginFrame();

    /// The share of its size, each way, at which the next scene draws it at most: 1, or less for art that it only
    /// shows small, which then keeps that much fewer texels, with halvings. What is on the GPU now is drawn until a
    /// replacement, decoded on a thread, has been sent whole by the next load. Main thread.
    void SetDrawnShare(float share);

    /// Decodes ahead of the first draw, so that the frame need not; `detail` is that of the window if it follows
    /// one. Safe on any thread; throws what the source throws.
    void Prepare(float detail);
    /// As `Prepare`, for decoding ahead of a load or a view, where a failure is not the caller's to handle: the upload
    /// tries again, and logs why.
    void PrepareAhead(float detail);
    /// `PrepareAhead` of each in turn, on a thread of its own, at the detail of the window as it is now. Main thread.
    static std::future<void> PrepareAheadOnAThread(std::vector<std::shared_ptr<Texture>> textures);

    /// Whether drawing it would have nothing to decode. Safe on any thread.
    bool IsPrepared() const;

    /// Whether the GPU has made room for it, which is the first step of an upload. Safe on any thread.
    bool HasRoom() const;

    /// Whether the GPU has all of it; not while another thread decodes it. Safe on any thread, and never waits.
    bool IsUploaded() const;

    /// Whether making room for it on the GPU, the first step of an upload, is a good part of a frame: software GL
    /// zeroes the memory, 5 ms or so for a backdrop and 25 to 50 for a large rig's page. It should then get a frame
    /// that sends nothing else. Safe on any thread.
    bool TakesAFrameForRoom() const;

    /// Sends its pixels to the GPU a band of rows at a time, decoding them first if it must, until all are there or
    /// `deadline` has passed; at least one band a call, so that a load always moves on. Tells whether all are there.
    /// Drawing it sends whatever is left first, so that a picture is never drawn half sent. Needs the GL context.
    bool UploadUntil(std::chrono::steady_clock::time_point deadline);

    /// Frees the pixels and the GPU's copy, and forgets its share. The next draw fetches them again.
    void Unload();

    /// The share of its texels, each way, that it keeps: 1 unless it follows a small window or is shown small.
    float Detail() const;

    /// Whether it keeps halved copies. Only what has been drawn at less than half its size needs them: they hold a
    /// third as much again.
    bool HasHalvings() const;

    /// For painters: makes it GL's current texture, uploading what is new. `isShrunk` says that it is about to be
    /// drawn at less than half its size, which needs the slower filter and halved copies; one that has none is made
    /// again with them on a thread, drawn whole without them for the few frames that takes, and keeps them from
    /// then on. Under script that, and the finer pixels for a window that has grown, are made and sent in the frame.
    virtual void Bind(bool isShrunk);

protected:
    gl::TextureName _name;

private:
    /// Finer pixels for a window that has grown, the same with the halvings they lacked, or those of another share,
    /// decoded on a thread and sent a few bands at a time while the old ones are still drawn, which they then
    /// replace.
    struct Finer {
        Finer(float detail, float share) : detail(detail), share(share) {}

        float detail;
        float share;
        std::future<std::vector<Pixels>> decoding;
        LevelsToSend sending;
        gl::TextureName name;
        bool hasSmallLevels = false;
        bool hasFailed = false;
    };

    void PrepareLocked(float detail, float share);
    void StartUpload(float detail, float share);
    /// For the window as it is now.
    float WantedDetail() const;
    /// The share of its texels kept each way at that share of its size, for a window of that detail if it follows one.
    float KeptDetail(float windowDetail, float share) const;
    bool WantsHalvingsAt(float share) const;
    /// Whether this GL can shrink it when it keeps that share of its texels each way.
    bool CanShrinkAt(float detail) const;
    /// Whether it is drawn shrunk at its share but was sent without halvings.
    bool LacksHalvings() const;
    /// Has what is drawn made finer for a window that has grown, or again with the halvings it lacks, on a thread,
    /// and sends a few bands of that a frame until it takes the old one's place.
    void Improve(float detail);
    void StartFiner(float detail, float share);
    /// Sends what it can of the finer pixels until `deadline`, and at least a band if asked once they are decoded;
    /// tells whether they have taken the old ones' place.
    bool SendFiner(std::chrono::steady_clock::time_point deadline, bool atLeastABand);
    /// Whether the finer pixels are there to send; logs it once if they cannot be.
    bool IsDecoded(Finer& finer) const;

    int _width;
    int _height;
    Source _source;
    mutable std::mutex _mutex;
    LevelsToSend _sending;  ///< Decoded but not yet uploaded.
    bool _hasSmallLevels = false;
    bool _isBroken = false;  ///< Its pixels could not be had, so it draws nothing until it is let go of.
    float _detail = 1;       ///< Of what is decoded or uploaded.
    float _drawnShare = 1;   ///< The same.
    float _share = 1;        ///< For the next load.
    /// The shares at which it has been drawn at less than half its size, which from then on keep halvings.
    std::vector<float> _sharesDrawnShrunk;
    std::unique_ptr<Finer> _finer;
};

/// What one frame may spend sending textures to the GPU, which are sent in turn while it lasts. One whose room takes a
/// good part of a frame is sent only first, so that it gets that frame to itself. Needs the GL context.
class UploadBudget {
public:
    explicit UploadBudget(std::chrono::steady_clock::duration budget)
        : _deadline(std::chrono::steady_clock::now() + budget) {}

    /// Whether `texture` may be sent next.
    bool Allows(const Texture& texture) const;
    /// Sends what the budget leaves time for of `texture`, at least a band; tells whether all of it is there.
    bool Send(Texture& texture);

private:
    std::chrono::steady_clock::time_point _deadline;
    bool _hasSent = false;
};

}  // namespace nursery
