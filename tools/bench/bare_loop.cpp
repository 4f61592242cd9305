/*
 * Draws the benchmark's frames with two textures and two draw calls: one quad for the backdrop,
 * then the balls in a single batch. AddQuad gathers corners in memory, and Flush draws and empties
 * them, so a flush has to follow the quads of its texture. The constructor already calls GL and
 * needs a current context.
 */
#include "tools/bench/bare_loop.h"

#include <GLES2/gl2.h>

#include "engine/render/gl/program.h"
#include "tools/bench/workload.h"

namespace nursery::bench {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 position, uv;
varying vec2 vUv;
void main() { vUv = uv; gl_Position = vec4(position, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 vUv;
void main() { gl_FragColor = texture2D(picture, vUv); })";

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Attribute locations take effect only at linking, so they are bound before it.
    glBindAttribLocation(program, gl::kPosition, "position");
    glBindAttribLocation(program, gl::kUv, "uv");
    glLinkProgram(program);
    return program;
}

GLuint MakeTexture(const Pixels& pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter wants mipmaps, without which the texture would be incomplete. OpenGL ES 2
    // also demands clamping for sizes that are not powers of two, such as the backdrop's 2400 by
    // 1400.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data.data());
    return texture;
}

}  // namespace

BareLoop::BareLoop(Vec2 halfView)
    : _halfView(halfView),
      _program(MakeProgram()),
      _backdrop(MakeTexture(PaintBackdrop())),
      _balls(MakeTexture(PaintBalls())) {}

void BareLoop::DrawFrame(int frame) {
    glUseProgram(_program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(gl::kPosition);
    glEnableVertexAttribArray(gl::kUv);
    glDisableVertexAttribArray(gl::kColor);
    glClear(GL_COLOR_BUFFER_BIT);

    AddQuad({0, 0}, kBackdropSize, 0, 1);
    Flush(_backdrop);
    for (int ball = 0; ball < kBallCount; ++ball) {
        const auto kind = float(ball % kBallKinds);
        // Ball 11 is of kind 3 and takes u from 0.375 to 0.5.
        AddQuad(BallPosition(ball, frame), kBallSize, kind / kBallKinds, (kind + 1) / kBallKinds);
    }
    Flush(_balls);
    glFinish();
}

void BareLoop::AddQuad(Vec2 center, Vec2 size, float left, float right) {
    for (const Vec2& at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // v is flipped because row 0 of a picture is its top, while y points up.
        _corners.push_back({(center + (at - 0.5f) * size) / _halfView, {Lerp(left, right, at.x), 1 - at.y}});
    }
}

void BareLoop::Flush(unsigned texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // With no array buffer bound, these are pointers into `_corners`, which GL reads during
    // glDrawArrays. Clearing has to wait until then, and it keeps the capacity for the next frame.
    glVertexAttribPointer(gl::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &_corners[0].position);
    glVertexAttribPointer(gl::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &_corners[0].uv);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_corners.size()));
    _corners.clear();
}

}  // namespace nursery::bench
