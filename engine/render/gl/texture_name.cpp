#include "engine/render/gl/texture_name.h"

#include <GLES2/gl2.h>

#include <bit>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/core/immortal.h"

namespace nursery::gl {
namespace {

struct Released {
    std::mutex mutex;
    std::vector<GLuint> names;
};

}  // namespace

void TextureName::Create(std::span<const Pixels> levels) {
    Release();
    glGenTextures(1, &_name);
    _usesSmallLevels = false;
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Told beforehand that halvings will follow, the driver makes room for them all at once.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLint level = 0; const Pixels& pixels : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void TextureName::Bind(bool usesSmallLevels) {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (usesSmallLevels == _usesSmallLevels) return;
    _usesSmallLevels = usesSmallLevels;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesSmallLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureName::WriteRows(int top, int width, std::span<const Color32> rows) {
    const int count = static_cast<int>(rows.size()) / width;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

void TextureName::Release() {
    if (Exists()) {
        const std::lock_guard lock(Immortal<Released>().mutex);
        Immortal<Released>().names.push_back(_name);
    }
    _name = 0;
}

void TextureName::DeleteReleased() {
    auto& [mutex, names] = Immortal<Released>();
    const std::lock_guard lock(mutex);
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    names.clear();
}

bool CanShrink(int width, int height) {
    if (std::has_single_bit(unsigned(width)) && std::has_single_bit(unsigned(height))) return true;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::strstr(extensions, "GL_OES_texture_npot") != nullptr;
}

}  // namespace nursery::gl
