#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace nursery {
namespace {

/// Texels sent at a time: small enough that an upload overruns its deadline by a fraction of a millisecond.
constexpr std::size_t kTexelsPerBand = std::size_t(1) << 17;

/// Of art, a window this many pixels wide and high shows all of the frame at full size.
constexpr float kFullWidth = Camera::kFrame.x * kPixelsPerUnit;
constexpr float kFullHeight = Camera::kFrame.y * kPixelsPerUnit;
constexpr float kDetailSteps = 8;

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
    return _name.Exists() || !_levels.empty();
}

bool Texture::HasRoom() const {
    const std::lock_guard lock(_mutex);
    return _name.Exists();
}

bool Texture::IsUploaded() const {
    // One that a thread is decoding is not, and a load that asks must not wait for it.
    const std::unique_lock lock(_mutex, std::try_to_lock);
    return lock && _name.Exists() && _levels.empty();
}

void Texture::Unload() {
    const std::lock_guard lock(_mutex);
    _levels.clear();
    _name.Release();
}

bool Texture::UploadUntil(std::chrono::steady_clock::time_point deadline) {
    const std::lock_guard lock(_mutex);
    StartUpload(WantedDetail());
    if (_levels.empty()) return true;
    do SendBand();
    while (!_levels.empty() && std::chrono::steady_clock::now() < deadline);
    return _levels.empty();
}

void Texture::Bind(bool isShrunk) {
    const std::lock_guard lock(_mutex);
    const float detail = WantedDetail();
    // A window that has grown needs more texels; one that has shrunk makes do with those there are.
    if (_name.Exists() && _detail < detail) {
        _name.Release();
        _levels.clear();
    }
    StartUpload(detail);
    while (!_levels.empty()) SendBand();
    _name.Bind(isShrunk && _hasSmallLevels);
}

float Texture::WantedDetail() const {
    return followsWindow ? DetailFor(Screen::WindowSize()) : 1;
}

void Texture::PrepareLocked(float detail) {
    if (!followsWindow) detail = 1;
    // Once it is being sent, only a draw makes it anew, for a window that has grown.
    if (_name.Exists() || (!_levels.empty() && _detail >= detail)) return;
    _levels.clear();
    Pixels full = _source();
    const auto count = static_cast<std::size_t>(_width) * _height;
    if (count == 0 || full.width != _width || full.height != _height || full.data.size() != count) {
        throw std::runtime_error("its pixels are not of the size promised");
    }
    _detail = detail;
    if (detail < 1) {
        const auto kept = [detail](int length) {
            return static_cast<int>(std::ceil(static_cast<float>(length) * detail));
        };
        full = Shrunk(full, kept(_width), kept(_height));
    }
    // Software GL takes a tenth of a second to make these itself, on the main thread.
    _levels.push_back(std::move(full));
    while (_levels.back().data.size() > 1) _levels.push_back(Halved(_levels.back()));
}

void Texture::StartUpload(float detail) {
    if (_name.Exists()) return;
    try {
        PrepareLocked(detail);
    } catch (const std::exception& error) {
        Log::Error("Cannot draw a texture of {} x {}: {}", _width, _height, error.what());
        _levels.assign(1, Pixels(1, 1));
        _detail = detail;
        isOpaque = false;
    }
    if (!gl::CanShrink(_levels.front().width, _levels.front().height)) _levels.resize(1);
    _name.Reserve(_levels);
    _hasSmallLevels = _levels.size() > 1;
    _sendingLevel = 0;
    _sendingRow = 0;
}

void Texture::SendBand() {
    const Pixels& level = _levels[_sendingLevel];
    const int rows = std::clamp(static_cast<int>(kTexelsPerBand) / level.width, 1, level.height - _sendingRow);
    const auto band =
        std::span(level.data)
            .subspan(static_cast<std::size_t>(_sendingRow) * level.width, static_cast<std::size_t>(rows) * level.width);
    _name.Bind(false);
    _name.WriteRows(_sendingRow, level.width, band, static_cast<int>(_sendingLevel));
    _sendingRow += rows;
    if (_sendingRow < level.height) return;
    _sendingRow = 0;
    if (++_sendingLevel == _levels.size()) _levels.clear();
}

}  // namespace nursery
