/*
 * Builds a GL program from one pair of shader texts, in which a #define put before them switches
 * on the parts for masks or erasing. Attribute places are bound, the program is linked, and its
 * samplers are then pointed at their texture units. `Use` must come before `Set`, since a uniform
 * goes to the program in use.
 */
#include "engine/render/gl/program.h"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>
#include <string>

namespace nursery::gl {
namespace {

// Positions arrive in clip space already, so no matrix is needed, and the erase mask's coordinates
// follow from them directly.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 vUv;
varying lowp vec4 vColor;
#ifdef ERASED
uniform vec2 eraseScale;
uniform vec2 eraseOffset;
varying vec2 vEraseUv;
#endif

void main() {
    vUv = uv;
    vColor = color;
#ifdef ERASED
    vEraseUv = position * eraseScale + eraseOffset;
#endif
    gl_Position = vec4(position, 0.0, 1.0);
})";

// The bias picks the level that is drawn at between half and all of its size. One bilinear sample of that is as
// smooth as blending two levels, sharper, and a third cheaper in software.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 vUv;
varying lowp vec4 vColor;
#ifdef ERASED
uniform sampler2D eraseMask;
uniform vec2 untouchedAndRubbed;
varying vec2 vEraseUv;
#endif

void main() {
    vec4 texel = texture2D(picture, vUv, -0.5);
#ifdef MASK_SHAPE
    if (texel.a < 0.5) discard;
#endif
#ifdef ERASED
    texel *= mix(untouchedAndRubbed.x, untouchedAndRubbed.y, texture2D(eraseMask, vEraseUv).a);
#endif
    gl_FragColor = texel * vColor;
})";

const char* Define(Program::Kind kind) {
    if (kind == Program::Kind::MaskShape) return "#define MASK_SHAPE\n";
    return kind == Program::Kind::Erased ? "#define ERASED\n" : "";
}

// Compiling is not checked here: a shader that failed makes the linking fail, which the
// constructor reports. Deleting only marks the shader, which lives on while it is attached.
void Attach(GLuint program, GLenum stage, const char* define, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{define, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Program::Program(Kind kind) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, Define(kind), kVertexShader);
    Attach(_name, GL_FRAGMENT_SHADER, Define(kind), kFragmentShader);
    // Places take effect only at linking, so they are bound before it.
    glBindAttribLocation(_name, kPosition, "position");
    glBindAttribLocation(_name, kUv, "uv");
    glBindAttribLocation(_name, kColor, "color");
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(_name, reason.size(), nullptr, reason.data());
        // The destructor does not run when a constructor throws.
        glDeleteProgram(_name);
        throw std::runtime_error(std::string("OpenGL ES cannot build the game's shaders: ") + reason.data());
    }
    Use();
    glUniform1i(glGetUniformLocation(_name, "picture"), kPictureUnit);
    // Only the erasing kind has this uniform; elsewhere its location is -1, which GL silently
    // ignores.
    glUniform1i(glGetUniformLocation(_name, "eraseMask"), kEraseUnit);
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Use() const {
    glUseProgram(_name);
}

// A name that the program lacks is ignored in the same way.
void Program::Set(const char* uniform, float x, float y) const {
    glUniform2f(glGetUniformLocation(_name, uniform), x, y);
}

}  // namespace nursery::gl
