/*
 * Steps seven animated skeletons through 1200 frames to warm up and through 1200 more to time
 * them, and judges only the allocations of the second round. The count covers this thread's `new`,
 * so allocations on another thread would not show.
 */
#include "tools/bench/rigs.h"

#include <fmt/core.h>

#include "engine/animation/skeleton.h"
#include "engine/loop/frame.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween.h"
#include "tools/bench/allocations.h"
#include "tools/bench/timing.h"

namespace nursery::bench {
namespace {

// At 60 frames a second this is 20 seconds of animation.
constexpr int kFrames = 1200;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr const char* kClips[] = {"3_Idle", "4_Idle", "1_Idle", "3_Happy", "3_Cry", "Walk_FourLegs", "Idle_play"};

void Step() {
    Frame::Step(kFrameSeconds);
}

}  // namespace

bool RunRigs() {
    SceneObject& babies = SceneManager::CreateEmpty("Rigs").Create("Babies");
    for (const char* clip : kClips) {
        auto& baby = babies.AddChild(clip).Add<Skeleton>("rigs/baby");
        baby.SetClip(clip, true);
        Tween::Sequence().Append(Tween::MoveX(baby.transform(), 1, 1).Yoyo(2)).AppendInterval(1).Loops(kForever);
    }
    for (int i = 0; i < kFrames; ++i) Step();  // Until every attachment has been on show once.

    // Allocated before the count starts, so that it stays out of the result.
    std::vector<double> times(kFrames);
    const long allocationsBefore = AllocationCount();
    for (double& time : times) time = Milliseconds(Step);
    // Taken before the report, since Median copies the times.
    const long allocations = AllocationCount() - allocationsBefore;

    fmt::print("{} rigs       {:.3f} ms to update, with {} bones each\nallocations  {} in {} frames\n\n",
               std::size(kClips), Median(times), LoadClips("rigs/baby").targets.size(), allocations, kFrames);
    babies.Destroy();
    Step();
    return allocations == 0;
}

}  // namespace nursery::bench
