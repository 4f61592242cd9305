/*
 * Runs the engine's modules in a fixed order. An update sets the clock, takes in what arrived,
 * runs the fixed steps, the game's code and the tweens, and then settles layout and skeletons for
 * the picture. Drawing may be skipped, but the finishing part may not: objects due for destruction
 * go there.
 */
#include "engine/loop/frame.h"

#include "engine/animation/posing.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/net/web_request.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/ui.h"

namespace nursery {
namespace {

void TakeInWhatArrived() {
    Input::BeginFrame();
    Audio::Advance(Time::UnscaledDelta());
    DebugGui::BeginFrame();
    SceneManager::Advance();
    // A scripted run may wait up to one frame's length of real time for the network; otherwise 0
    // means a single look without waiting.
    WebRequest::UpdateAll(Device::Current().IsScripted() ? Time::UnscaledDelta() : 0);
    Lifecycle::RunStarts();
}

void RunFixedSteps() {
    while (Time::NextFixedStep()) {
        Lifecycle::RunFixedUpdates();
        Physics2D::Step();
        Jobs::RunRoutines(RoutinePhase::AfterFixedStep);
    }
}

void RunGameCode() {
    EventSystem::Dispatch();
    Lifecycle::RunUpdates();
    Jobs::RunInvokes();
    Jobs::RunRoutines(RoutinePhase::AfterUpdate);
}

void Animate() {
    Tween::AdvanceAll();
}

void Settle() {
    Lifecycle::RunLateUpdates();
    Ui::LayOut();
    PoseSkeletons();
}

}  // namespace

void Frame::Update(float realSeconds) {
    Time::BeginFrame(realSeconds);
    TakeInWhatArrived();
    RunFixedSteps();
    RunGameCode();
    Animate();
    Settle();
}

void Frame::Draw() {
    Graphics::DrawFrame();
}

void Frame::Finish() {
    Jobs::RunRoutines(RoutinePhase::EndOfFrame);
    // Follows the end-of-frame routines, so they still find objects that are due to go.
    Lifecycle::DestroyWhatIsDue();
    Audio::Mix();
    Preferences::SaveChanges();
}

}  // namespace nursery
