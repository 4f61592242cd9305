#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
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
/// Only the thread that draws binds textures.
std::chrono::steady_clock::time_point refiningUntil;

template <class T>
bool IsReady(const std::future<T>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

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

void Texture::BeginFrame() {
    refiningUntil = std::chrono::steady_clock::now() + kRefiningBudget;
}

void Texture::Prepare(float detail) {
    const std::lock_guard lock(_mutex);
    PrepareLocked(detail);
}

float Texture::Detail() const {
    const std::lock_guard lock(_mutex);
    return _detail;
}

bool Texture::IsPrepared() const {
    const std::lock_guard lock(_mutex);
    return _name.Exists() || !_sending.IsSent();
}

bool Texture::HasRoom() const {
    const std::lock_guard lock(_mutex);
    return _name.Exists();
}

bool Texture::IsUploaded() const {
    // One that a thread is decoding is not, and a load that asks must not wait for it.
    const std::unique_lock lock(_mutex, std::try_to_lock);
    return lock && _name.Exists() && _sending.IsSent();
}

void Texture::Unload() {
    const std::lock_guard lock(_mutex);
    _sending = {};
    _name.Release();
    // Waits for finer pixels still being decoded, which is rare: the window grew just before the scene changed.
    _finer.reset();
}

bool Texture::UploadUntil(std::chrono::steady_clock::time_point deadline) {
    const std::lock_guard lock(_mutex);
    StartUpload(WantedDetail());
    if (_sending.IsSent()) return true;
    do _sending.SendBand(_name);
    while (!_sending.IsSent() && std::chrono::steady_clock::now() < deadline);
    return _sending.IsSent();
}

void Texture::Bind(bool isShrunk) {
    const std::lock_guard lock(_mutex);
    const float detail = WantedDetail();
    // A window that has grown needs more texels; one that has shrunk makes do with those there are.
    if (_name.Exists() && _detail < detail) {
        Refine(detail);
    } else if (_finer && (!_finer->decoding.valid() || IsReady(_finer->decoding))) {
        _finer.reset();
    }
    StartUpload(detail);
    while (!_sending.IsSent()) _sending.SendBand(_name);
    _name.Bind(isShrunk && _hasSmallLevels);
}

float Texture::WantedDetail() const {
    return followsWindow ? DetailFor(Screen::WindowSize()) : 1;
}

void Texture::PrepareLocked(float detail) {
    if (!followsWindow) detail = 1;
    // Once it is being sent, only a draw makes it anew, for a window that has grown.
    if (_name.Exists() || (!_sending.IsSent() && _detail >= detail)) return;
    _sending = {};
    _sending.levels = DecodeLevels(_source, _width, _height, detail);
    _detail = detail;
}

void Texture::StartUpload(float detail) {
    if (_name.Exists()) return;
    try {
        PrepareLocked(detail);
    } catch (const std::exception& error) {
        Log::Error("Cannot draw a texture of {} x {}: {}", _width, _height, error.what());
        _sending = {.levels = {Pixels(1, 1)}};
        _detail = detail;
        isOpaque = false;
    }
    _sending.Reserve(_name);
    _hasSmallLevels = _sending.levels.size() > 1;
}

void Texture::Refine(float detail) {
    if (!_finer) {
        // By value: the thread may outlive neither the texture nor its source, but must not touch its state.
        _finer = std::make_unique<Finer>();
        _finer->detail = detail;
        _finer->decoding = std::async(std::launch::async, DecodeLevels, _source, _width, _height, detail);
    }
    Finer& finer = *_finer;
    if (!IsDecoded(finer) || std::chrono::steady_clock::now() >= refiningUntil) return;
    if (!finer.name.Exists()) {
        finer.sending.Reserve(finer.name);
        finer.hasSmallLevels = finer.sending.levels.size() > 1;
    }
    while (!finer.sending.IsSent() && std::chrono::steady_clock::now() < refiningUntil) {
        finer.sending.SendBand(finer.name);
    }
    if (!finer.sending.IsSent()) return;
    _name = std::move(finer.name);
    _hasSmallLevels = finer.hasSmallLevels;
    _detail = finer.detail;
    _finer.reset();
}

bool Texture::IsDecoded(Finer& finer) const {
    if (finer.decoding.valid()) {
        if (!IsReady(finer.decoding)) return false;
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

}  // namespace nursery
