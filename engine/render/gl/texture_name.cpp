#include "engine/render/gl/texture_name.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/platform/free_memory.h"

namespace nursery::gl {
namespace {

struct Released {
    std::mutex mutex;
    std::vector<GLuint> names;
};

/// Bytes of a texel of coverage: luminance and alpha.
constexpr int kCoverageTexel = 2;
/// GL's own, which the other uploads keep to.
constexpr int kDefaultAlignment = 4;

/// Names are made on the main thread but may be let go on any.
std::atomic<std::size_t> bytesHeld = 0;

/// Tells whether it deleted the last of them.
bool DeleteSome(std::chrono::steady_clock::time_point deadline) {
    auto& [mutex, names] = Immortal<Released>();
    const std::lock_guard lock(mutex);
    std::size_t deleted = 0;
    // Freeing a large texture gives its memory back to the system, which can take a good part of a frame.
    while (deleted < names.size() && (deleted == 0 || std::chrono::steady_clock::now() < deadline)) {
        glDeleteTextures(1, &names[deleted++]);
    }
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(deleted));
    return deleted > 0 && names.empty();
}

}  // namespace

TextureName& TextureName::operator=(TextureName&& other) noexcept {
    if (this == &other) return *this;
    Release();
    _name = std::exchange(other._name, 0);
    _usesSmallLevels = std::exchange(other._usesSmallLevels, false);
    _bytes = std::exchange(other._bytes, 0);
    return *this;
}

void TextureName::Create(std::span<const Pixels> levels) {
    Make(levels, true);
}

void TextureName::Reserve(std::span<const Pixels> levels) {
    Make(levels, false);
}

void TextureName::Generate() {
    Release();
    glGenTextures(1, &_name);
    _usesSmallLevels = false;
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void TextureName::Make(std::span<const Pixels> levels, bool sendsPixels) {
    Generate();
    // Told beforehand that halvings will follow, the driver makes room for them all at once.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLint level = 0; const Pixels& pixels : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     sendsPixels ? pixels.data.data() : nullptr);
        _bytes += pixels.data.size() * sizeof(Color32);
    }
    bytesHeld += _bytes;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void TextureName::CreateCoverage(int width, int height) {
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height * kCoverageTexel, 0);
    Generate();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 clear.data());
    _bytes = clear.size();
    bytesHeld += _bytes;
}

void TextureName::WriteCoverage(IVec2 corner, IVec2 size, std::span<const std::uint8_t> coverage) {
    // Luminance and alpha both the coverage: premultiplied white, as the painter blends it.
    std::vector<std::uint8_t> texels;
    texels.reserve(coverage.size() * kCoverageTexel);
    for (const std::uint8_t each : coverage) texels.insert(texels.end(), {each, each});
    glPixelStorei(GL_UNPACK_ALIGNMENT, kCoverageTexel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                    texels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, kDefaultAlignment);
}

void TextureName::Bind(bool usesSmallLevels) {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (usesSmallLevels == _usesSmallLevels) return;
    _usesSmallLevels = usesSmallLevels;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesSmallLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureName::WriteRows(int firstRow, int width, std::span<const Color32> rows, int level) {
    const int count = static_cast<int>(rows.size()) / width;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

void TextureName::Release() {
    if (Exists()) {
        const std::lock_guard lock(Immortal<Released>().mutex);
        Immortal<Released>().names.push_back(_name);
    }
    _name = 0;
    bytesHeld -= std::exchange(_bytes, 0);
}

void TextureName::DeleteReleased(std::chrono::steady_clock::time_point deadline) {
    // Once the last of them has gone, as after a scene change: what software GL and the pictures' own buffers left
    // free between the blocks still in use would otherwise stay resident until some later scene happens to fill it.
    if (DeleteSome(deadline)) GiveFreeMemoryBack();
}

std::size_t TextureName::BytesHeld() {
    return bytesHeld;
}

bool CanShrink(int width, int height) {
    if (std::has_single_bit(unsigned(width)) && std::has_single_bit(unsigned(height))) return true;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::strstr(extensions, "GL_OES_texture_npot") != nullptr;
}

}  // namespace nursery::gl
