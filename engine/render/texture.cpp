#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace nursery {

Texture::Texture(int width, int height, Source source) : _width(width), _height(height), _source(std::move(source)) {}

Texture::Texture(Pixels pixels) : _width(pixels.width), _height(pixels.height) {
    _source = [kept = std::move(pixels)] { return kept; };
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    Pixels pixels = LoadPixels(file);
    for (Color32& pixel : pixels.data) pixel = Premultiplied(pixel);
    return std::make_shared<Texture>(std::move(pixels));
}

void Texture::Prepare() {
    const std::lock_guard lock(_mutex);
    PrepareLocked();
}

bool Texture::IsPrepared() const {
    const std::lock_guard lock(_mutex);
    return _name.Exists() || !_levels.empty();
}

bool Texture::IsUploaded() const {
    const std::lock_guard lock(_mutex);
    return _name.Exists();
}

void Texture::Unload() {
    const std::lock_guard lock(_mutex);
    _levels.clear();
    _name.Release();
}

void Texture::Bind(bool isShrunk) {
    const std::lock_guard lock(_mutex);
    if (!_name.Exists()) Upload();
    _name.Bind(isShrunk && _hasSmallLevels);
}

void Texture::PrepareLocked() {
    if (_name.Exists() || !_levels.empty()) return;
    Pixels full = _source();
    const auto count = static_cast<std::size_t>(_width) * _height;
    if (count == 0 || full.width != _width || full.height != _height || full.data.size() != count) {
        throw std::runtime_error("its pixels are not of the size promised");
    }
    // Software GL takes a tenth of a second to make these itself, on the main thread.
    _levels.push_back(std::move(full));
    while (_levels.back().data.size() > 1) _levels.push_back(Halved(_levels.back()));
}

void Texture::Upload() {
    try {
        PrepareLocked();
    } catch (const std::exception& error) {
        Log::Error("Cannot draw a texture of {} x {}: {}", _width, _height, error.what());
        _levels.assign(1, Pixels(1, 1));
        isOpaque = false;
    }
    if (!gl::CanShrink(_width, _height)) _levels.resize(1);
    _name.Create(_levels);
    _hasSmallLevels = _levels.size() > 1;
    _levels.clear();
}

}  // namespace nursery
