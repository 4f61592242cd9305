#pragma once

#include <string>

#include "engine/core/callback.h"
#include "framework/services/scenes/scenes.h"

namespace nursery {

/// The rooms' everyday tools.
class MyUtils {
public:
    /// Calls back after so many seconds of game time, in the next frame at the earliest, unless the scene ends first.
    static void StartTimer(float time, Action callback);
    static void Wait(float time, Action callback) { StartTimer(time, std::move(callback)); }
    /// Cancels every timer of the scene.
    static void StopAllCoroutines();

    /// Switches scenes by way of the empty one. Does nothing while a switch is under way: a second finger on the same
    /// button, or a timer that ends during the child's trip home, asks again.
    static void NextScene(Scenes scena);
    /// The name of the room's button on the top panel.
    static std::string TopPanelToNumber(Scenes scena);

    /// Plays a voice line ("tg-12") as a voice, and anything else as a quiet effect.
    static void PlaySound(const std::string& nameS, Action actionEnd = nullptr);
    /// Plays it as `PlaySound` does, once a sound that was started here has ended.
    static void QueueSound(std::string nameS, Action actionEnd = nullptr);
    /// What was last started here; empty once a sound has ended.
    static const std::string& curentPlaySound();

    /// The baby keeps its plain clothes outside the game room, so there is nothing to do.
    static void SetMolloClothes() {}

private:
    static void EndPlaySound();
};

}  // namespace nursery
