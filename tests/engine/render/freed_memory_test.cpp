#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/platform/offscreen.h"
#include "engine/render/gl/texture_name.h"
#include "tests/engine/render/stage.h"

// The sanitizer's allocator keeps what is freed for a while, to catch late uses, and only the C library's own heap
// hands memory back so.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FREED_MEMORY_STAYS_IN_THE_PROCESS
#endif
#endif
#ifndef __GLIBC__
#define FREED_MEMORY_STAYS_IN_THE_PROCESS
#endif

namespace nursery {
namespace {

/// Small enough that the C library keeps such blocks in its heap rather than mapping each on its own.
constexpr std::size_t kBlock = 64 * 1024;
constexpr int kBlocks = 512;

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A scene change frees pictures and the buffers that decoded and sent them, which leaves holes between the blocks
// that stay. Once the textures that it let go of are deleted, what lies free in those holes goes back to the system.
TEST(FreedMemory, GoesBackToTheSystemOnceTheTexturesLetGoOfAreDeleted) {
#ifdef FREED_MEMORY_STAYS_IN_THE_PROCESS
    GTEST_SKIP() << "no heap here that hands memory back";
#endif
    UseOffscreenSurface();
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        std::memset(blocks.back().get(), 1, kBlock);
    }
    for (int i = 0; i < kBlocks; i += 2) blocks[i].reset();
    const std::size_t withHoles = ResidentBytes();

    gl::TextureName name;
    name.Create(std::vector{Pixels(4, 4, kRed)});
    name.Release();
    gl::TextureName::DeleteReleased(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    EXPECT_LT(ResidentBytes() + kBlock * kBlocks / 4, withHoles) << "of the 16 MiB in holes, less than half went back";
}

}  // namespace
}  // namespace nursery
