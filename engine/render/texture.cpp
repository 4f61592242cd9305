#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/futures.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace nursery {
namespace {

/// Of art, a window this many pixels wide and high shows all of the frame at full size.
constexpr float kFullWidth = Camera::kFrame.x * kPixelsPerUnit;
constexpr float kFullHeight = Camera::kFrame.y * kPixelsPerUnit;
constexpr float kDetailSteps = 8;

/// What a frame may spend sending finer pixels for a window that has grown; the coarser ones are drawn meanwhile.
constexpr auto kRefiningBudget = std::chrono::milliseconds(2);
/// Making room on the GPU for a texture of this many texels or more takes a good part of a frame.
constexpr std::int64_t kTexelsOfAFrame = std::int64_t{1} << 20;

/// Only the thread that draws binds textures.
std::chrono::steady_clock::time_point refiningUntil;

}  // namespace

Texture::Texture(int width, int height, Source source) : _width(width), _height(height), _source(std::move(source)) {}

Texture::Texture(Pixels pixels) : _width(pixels.width), _height(pixels.height) {
    _source = [kept = std::move(pixels)] { return kept; };
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    Pixels pixels = LoadPixels(file);
    for (Color32& pixel : pixels.data) pixel = Premultiplied(pixel);
    return std::make_shared<Texture>(std::move(pixels));
}

float Texture::DetailFor(IVec2 windowSize) {
    const float shown =
        std::min(static_cast<float>(windowSize.x) / kFullWidth, static_cast<float>(windowSize.y) / kFullHeight);
    return std::clamp(std::ceil(shown * kDetailSteps) / kDetailSteps, 1 / kDetailSteps, 1.0f);
}

float Texture::WindowDetail() {
    return DetailFor(Screen::WindowSize());
}

void Texture::BeginFrame() {
    refiningUntil = std::chrono::steady_clock::now() + kRefiningBudget;
}

void Texture::SetDrawnShare(float share) {
    const std::lock_guard lock(_mutex);
    _share = share;
    // Art seen from afar is seen at many sizes, some smaller still.
    if (share < 1 && !WantsHalvingsAt(share)) _sharesDrawnShrunk.push_back(share);
    // Decoded for another share and not yet sent: decoded again.
    if (!_name.Exists() && _drawnShare != share) _sending = {};
}

void Texture::Prepare(float detail) {
    std::unique_lock lock(_mutex);
    if (!_name.Exists() || _drawnShare == _share) return PrepareLocked(detail, _share);
    if (_finer && _finer->share == _share) return;
    // A replacement for another share, decoded unlocked: the scene on the screen goes on drawing this one.
    const float share = _share;
    const float kept = KeptDetail(detail, share);
    const bool withHalvings = WantsHalvingsAt(share);
    lock.unlock();
    std::vector<Pixels> levels = DecodeLevels(_source, _width, _height, kept, withHalvings);
    lock.lock();
    if (_share != share || (_finer && _finer->share == share)) return;
    std::unique_ptr<Finer> replaced = std::exchange(_finer, std::make_unique<Finer>(kept, share));
    _finer->sending.levels = std::move(levels);
    // One that the scene on the screen was having made may still be decoding: waited for unlocked, not to hold
    // up the drawing.
    lock.unlock();
}

void Texture::PrepareAhead(float detail) {
    try {
        Prepare(detail);
    } catch (const std::exception&) {
        // Left to the upload.
    }
}

std::future<void> Texture::PrepareAheadOnAThread(std::vector<std::shared_ptr<Texture>> textures) {
    return std::async(std::launch::async, [textures = std::move(textures), detail = WindowDetail()] {
        for (const auto& texture : textures) texture->PrepareAhead(detail);
    });
}

float Texture::Detail() const {
    const std::lock_guard lock(_mutex);
    return _detail;
}

bool Texture::IsPrepared() const {
    const std::lock_guard lock(_mutex);
    return _name.Exists() || !_sending.IsSent();
}

bool Texture::HasHalvings() const {
    const std::lock_guard lock(_mutex);
    return _name.Exists() && _hasSmallLevels;
}

bool Texture::HasRoom() const {
    const std::lock_guard lock(_mutex);
    return _name.Exists() && (_drawnShare == _share || (_finer && _finer->name.Exists()));
}

bool Texture::IsUploaded() const {
    // One that a thread is decoding is not, and a load that asks must not wait for it.
    const std::unique_lock lock(_mutex, std::try_to_lock);
    return lock && _name.Exists() && _sending.IsSent() && _drawnShare == _share;
}

bool Texture::TakesAFrameForRoom() const {
    return !HasRoom() && Area() >= kTexelsOfAFrame;
}

void Texture::Unload() {
    const std::lock_guard lock(_mutex);
    _sending = {};
    _name.Release();
    // Waits for finer pixels still being decoded, which is rare: the window grew just before the scene changed.
    _finer.reset();
    _share = _drawnShare = 1;
}

bool Texture::UploadUntil(std::chrono::steady_clock::time_point deadline) {
    const std::lock_guard lock(_mutex);
    if (_name.Exists() && _drawnShare != _share) {
        if (!_finer || _finer->share != _share) StartFiner(WantedDetail() * _share, _share);
        return SendFiner(deadline, true);
    }
    StartUpload(WantedDetail(), _share);
    return _sending.SendUntil(_name, deadline);
}

void Texture::Bind(bool isShrunk) {
    const std::lock_guard lock(_mutex);
    // What is drawn keeps its own share: the next scene's comes with its load.
    const float share = _name.Exists() ? _drawnShare : _share;
    const float wanted = WantedDetail();
    const float detail = wanted * share;
    if (isShrunk && !WantsHalvingsAt(share) && CanShrinkAt(detail)) {
        _sharesDrawnShrunk.push_back(share);
        // Not yet on the GPU, it is decoded with them now. Once there, it is made again on a thread, which for a
        // large sheet is more than a frame, and drawn whole without them meanwhile.
        if (!_name.Exists()) _sending = {};
    }
    StartUpload(wanted, share);
    while (!_sending.IsSent()) _sending.SendBand(_name);
    Improve(detail);
    _name.Bind(isShrunk && _hasSmallLevels);
}

float Texture::WantedDetail() const {
    return followsWindow ? WindowDetail() : 1;
}

bool Texture::WantsHalvingsAt(float share) const {
    return std::ranges::count(_sharesDrawnShrunk, share) > 0;
}

float Texture::KeptDetail(float windowDetail, float share) const {
    return (followsWindow ? windowDetail : 1) * share;
}

void Texture::PrepareLocked(float detail, float share) {
    const float kept = KeptDetail(detail, share);
    // Once it is being sent, only a draw makes it anew, for a window that has grown, or a load for another share.
    if (_name.Exists() || (!_sending.IsSent() && _detail >= kept && _drawnShare == share)) return;
    _sending = {};
    _sending.levels = DecodeLevels(_source, _width, _height, kept, WantsHalvingsAt(share));
    _detail = kept;
    _drawnShare = share;
}

void Texture::StartUpload(float detail, float share) {
    if (_name.Exists()) return;
    try {
        PrepareLocked(detail, share);
        _isBroken = false;
    } catch (const std::exception& error) {
        Log::Error("Cannot draw a texture of {} x {}: {}", _width, _height, error.what());
        _isBroken = true;
        _sending = {.levels = {Pixels(1, 1)}};
        _detail = KeptDetail(detail, share);
        _drawnShare = share;
        isOpaque = false;
    }
    _hasSmallLevels = _sending.Reserve(_name);
}

bool Texture::LacksHalvings() const {
    return !_isBroken && WantsHalvingsAt(_drawnShare) && !_hasSmallLevels && CanShrinkAt(_detail);
}

bool Texture::CanShrinkAt(float detail) const {
    return gl::CanShrink(KeptTexels(_width, detail), KeptTexels(_height, detail));
}

void Texture::Improve(float detail) {
    // The next scene's replacement, on its way, takes the place of what is drawn anyway.
    if (_finer && _finer->share != _drawnShare) return;
    // A window that has grown needs more texels; one that has shrunk makes do with those there are.
    if (_detail >= detail && !LacksHalvings()) {
        if (_finer && !IsRunning(_finer->decoding)) _finer.reset();
        return;
    }
    // One already on its way is let finish, which never waits for its thread; what it still lacks comes after.
    if (!_finer) StartFiner(std::max(detail, _detail), _drawnShare);
    // Under script, which frame first shows them must not hang on the machine's speed: they are sent whole at once.
    SendFiner(Device::Current().IsScripted() ? std::chrono::steady_clock::time_point::max() : refiningUntil, false);
}

void Texture::StartFiner(float detail, float share) {
    _finer = std::make_unique<Finer>(detail, share);
    const bool withHalvings = WantsHalvingsAt(share);
    if (Device::Current().IsScripted()) {
        // Under script, in the frame that asks, so that on any machine that frame draws them.
        std::packaged_task<std::vector<Pixels>()> decoding(
            [&] { return DecodeLevels(_source, _width, _height, detail, withHalvings); });
        _finer->decoding = decoding.get_future();
        decoding();
        return;
    }
    // By value: the thread may outlive neither the texture nor its source, but must not touch its state.
    _finer->decoding = std::async(std::launch::async, DecodeLevels, _source, _width, _height, detail, withHalvings);
}

bool Texture::SendFiner(std::chrono::steady_clock::time_point deadline, bool atLeastABand) {
    Finer& finer = *_finer;
    const bool isDecoded = IsDecoded(finer);
    if (finer.hasFailed && finer.share != _drawnShare) {
        // What is there stays, as it does for a window that has grown.
        _share = _drawnShare;
        _finer.reset();
        return true;
    }
    if (!isDecoded || (!atLeastABand && std::chrono::steady_clock::now() >= deadline)) return false;
    if (!finer.name.Exists()) {
        finer.hasSmallLevels = finer.sending.Reserve(finer.name);
    }
    if (!finer.sending.SendUntil(finer.name, deadline)) return false;
    _name = std::move(finer.name);
    _hasSmallLevels = finer.hasSmallLevels;
    _detail = finer.detail;
    _drawnShare = finer.share;
    _finer.reset();
    return true;
}

bool Texture::IsDecoded(Finer& finer) const {
    if (finer.decoding.valid()) {
        if (!IsDone(finer.decoding)) return false;
        try {
            finer.sending.levels = finer.decoding.get();
        } catch (const std::exception& error) {
            // The coarser pixels stay, as for a smaller window.
            Log::Error("Cannot draw a texture of {} x {} sharper: {}", _width, _height, error.what());
            finer.hasFailed = true;
        }
    }
    return !finer.hasFailed;
}

bool UploadBudget::Allows(const Texture& texture) const {
    return std::chrono::steady_clock::now() < _deadline && !(_hasSent && texture.TakesAFrameForRoom());
}

bool UploadBudget::Send(Texture& texture) {
    _hasSent = true;
    return texture.UploadUntil(_deadline);
}

}  // namespace nursery
