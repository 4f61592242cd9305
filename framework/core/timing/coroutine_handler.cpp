/*
 * Starts routines from static code that has no component of its own. A routine runs on the agent
 * or, when bound to the scene, on a host object created in the active scene, where StopAllOnScene
 * can end it. The overloads with a callback wrap a wait and the callback into one routine and pass
 * it to the first Start.
 */
#include "framework/core/timing/coroutine_handler.h"

#include "engine/scene/scene_manager.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/utils/editor_bridge.h"

namespace nursery {

namespace {

// Makes a routine of anything that can be awaited. The argument is taken by value because the
// routine outlives the call that made it.
template <class Awaited>
Routine WaitFor(Awaited awaited) {
    co_await awaited;
}

}  // namespace

class CoroutineHandler::ForThisScene final : public Component {};

Component& CoroutineHandler::SceneHost() {
    if (!coroutinesOnScene) coroutinesOnScene = SceneManager::Active().Create("CoroutineOnScene").Add<ForThisScene>();
    return *coroutinesOnScene;
}

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    // When the bridge takes the routine, there is nothing to host and the handle is empty.
    if (EditorBridge::StartCoroutineIfNotPlaying(routine)) return {};
    return (bindOnScene ? SceneHost() : CheckAgent()).StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Instruction instruction, Action callback, bool bindOnScene, bool repeating) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

RoutineHandle CoroutineHandler::Start(const Wait& wait, Action callback, bool bindOnScene) {
    return Start([wait] { return WaitFor(wait); }, std::move(callback), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
    if (coroutinesOnScene) coroutinesOnScene->StopAllRoutines();
}

Routine CoroutineHandler::InstructionCallback(Instruction instruction, Action callback, bool repeating) {
    // The wait comes first, so the callback never runs before one instruction is over. Without a
    // callback there is no second round.
    do {
        const auto frame = Time::FrameCount();
        // The instruction is called anew in each round, which gives every repetition a fresh wait.
        co_await instruction();
        // An instruction that is over at once would otherwise repeat for ever within this frame.
        if (repeating && frame == Time::FrameCount()) co_await NextFrame();
        // A callback that throws does not end the repetition.
        Utils::Attempt("CoroutineHandler", callback);
    } while (repeating && callback);
}

CoroutineHandler::Instruction CoroutineHandler::WaitScaled(float seconds) {
    return [seconds] { return WaitFor(Seconds(seconds)); };
}

CoroutineHandler::Instruction CoroutineHandler::WaitRealtime(float seconds) {
    return [seconds] { return WaitFor(RealSeconds(seconds)); };
}

RoutineHandle CoroutineExtensions::OnComplete(RoutineHandle target, Action complete, bool bindOnScene) {
    return CoroutineHandler::Start([target] { return WaitFor(target); }, std::move(complete), bindOnScene);
}

}  // namespace nursery
