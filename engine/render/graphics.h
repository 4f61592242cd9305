#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/render/pixels.h"

namespace nursery {

/// Draws the game. Everything here needs the GL context to be current.
class Graphics {
public:
    /// The main camera's view of the world, then the overlays, into the screen's place in the window.
    /// Throws when GL cannot build the shaders.
    static void DrawFrame();

    /// In the last frame drawn.
    static int DrawCalls();
    /// In the last frame drawn: the window's pixels that it covered, each as often as it was covered.
    static double PixelsDrawn();
    /// What the textures on the GPU hold now, in bytes.
    static std::size_t TextureBytes();

    /// Returns once the GPU has finished the frame; for timing it.
    static void WaitUntilDrawn();

    /// The whole window as it was just drawn. Call these before the buffers are swapped.
    static Pixels ReadFrame();
    static void SaveFrame(const std::filesystem::path& png) { SavePng(ReadFrame(), png); }
};

}  // namespace nursery
