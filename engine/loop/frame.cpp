#include "engine/loop/frame.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

namespace nursery {
namespace {

void TakeInWhatArrived() {
    Input::BeginFrame();
    SceneManager::Advance();

    Lifecycle::RunStarts();
}

void RunFixedSteps() {
    while (Time::NextFixedStep()) {
        Lifecycle::RunFixedUpdates();

        Jobs::RunRoutines(RoutinePhase::AfterFixedStep);
    }
}

void RunGameCode() {
    Lifecycle::RunUpdates();
    Jobs::RunInvokes();
    Jobs::RunRoutines(RoutinePhase::AfterUpdate);
}

void Animate() {}

void Settle() {
    Lifecycle::RunLateUpdates();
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
    Lifecycle::DestroyWhatIsDue();
}

}  // namespace nursery
