/*
 * Gives each nesting level one stencil bit: Open lets shapes write that bit, Close records whether
 * it must be set or clear, and Apply makes later drawing test the bits below the current depth.
 */
#include "engine/render/gl/stencil_stack.h"

#include <GLES2/gl2.h>

namespace nursery::gl {
namespace {

constexpr int kBits = 8;
constexpr unsigned kAllBits = 0xFF;

unsigned BitOf(int level) {
    return level >= 0 && level < kBits ? 1u << level : 0;
}

}  // namespace

void StencilStack::Open() {
    // Clearing every bit is much quicker than clearing one.
    glStencilMask(_depth == 0 ? kAllBits : BitOf(_depth));
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilMask(BitOf(_depth));
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, kAllBits, kAllBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void StencilStack::Close(bool keepsInside) {
    const unsigned bit = BitOf(_depth++);
    _wanted = keepsInside ? _wanted | bit : _wanted & ~bit;
    Apply();
}

void StencilStack::Pop() {
    if (_depth > 0) --_depth;
    Apply();
}

void StencilStack::Reset() {
    _depth = 0;
    Apply();
}

void StencilStack::Apply() const {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (_depth == 0) return glDisable(GL_STENCIL_TEST);
    // At depth 3 the mask is 8 - 1 = 7; from depth 8 on, BitOf gives 0, which wraps to all ones.
    // Bits that Pop left in _wanted are masked out.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(_wanted), (BitOf(_depth) - 1) & kAllBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace nursery::gl
