#pragma once

namespace nursery::gl {

/// Where every program takes the parts of a vertex.
enum Attribute : unsigned { kPosition, kUv, kColor };

/// The texture units of the picture and of the erase mask.
enum Unit : int { kPictureUnit, kEraseUnit };

/// One of the three ways in which a shape is shaded, compiled for the current GL context.
class Program {
public:
    enum class Kind { Plain, MaskShape, Erased };

    /// Throws std::runtime_error with the driver's words.
    explicit Program(Kind kind);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;
    void Set(const char* uniform, float x, float y) const;

private:
    unsigned _name;
};

}  // namespace nursery::gl
