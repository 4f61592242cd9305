#pragma once

namespace nursery::gl {

/// Nested masks in the stencil buffer. Each has a bit of its own, so ending one draws nothing.
/// Masks beyond the buffer's eight bits do not clip.
class StencilStack {
public:
    /// Until `Close`, shapes go to the stencil buffer alone.
    void Open();
    void Close(bool keepsInside);
    void Pop();
    void Reset();

    /// How many masks are closed and not yet popped.
    int Depth() const { return _depth; }

private:
    void Apply() const;

    int _depth = 0;
    unsigned _wanted = 0;  ///< The bits that a pixel must have set; it must have the others in use clear.
};

}  // namespace nursery::gl
