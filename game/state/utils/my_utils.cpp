/*
 * Gathers static helpers for timers, scene changes and sounds. The sounds share one record of the
 * current name and a queue: PlaySound has EndPlaySound called on completion, and that starts the
 * next queued sound through PlaySound again. With B and C queued while A plays, the end of A
 * starts B, and the end of B starts C.
 */
#include "game/state/utils/my_utils.h"

#include <deque>

#include "engine/core/immortal.h"
#include "framework/core/timing/coroutine_handler.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/scenes/scene_loader.h"

namespace nursery {
namespace {

constexpr float kEffectVolume = 0.2f;

struct ItemSound {
    std::string nameSound;
    Action EndSoundAction;
};

struct Sounds {
    std::string current;
    std::deque<ItemSound> queueSound;
};

}  // namespace

void MyUtils::StartTimer(float time, Action callback) {
    DelayedCallHandler::Invoke(std::move(callback), time);
}

void MyUtils::StopAllCoroutines() {
    CoroutineHandler::StopAllOnScene();
}

void MyUtils::NextScene(Scenes scena) {
    if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchViaEmpty(EnumName(scena));
}

std::string MyUtils::TopPanelToNumber(Scenes scena) {
    // Rooms not listed here share "1".
    switch (scena) {
        case Scenes::Diapers: return "2";
        case Scenes::BathsRoom: return "3";
        case Scenes::GameRoom: return "4";
        case Scenes::Kitchen: return "5";
        default: return "1";
    }
}

void MyUtils::PlaySound(const std::string& nameS, Action actionEnd) {
    // "tg-" counts anywhere in the name, not just at its start.
    const bool isVoice = nameS.find("tg-") != std::string::npos;
    const PlayingSound sound = isVoice ? AudioController::PlaySound(nameS, StreamGroup::VOICE)
                                       : AudioController::PlaySound(nameS, StreamGroup::FX, kEffectVolume);
    // An empty action is not registered; `EndPlaySound` is, for every sound, or the queue would
    // stop there.
    if (actionEnd) sound.OnComplete(std::move(actionEnd));
    sound.OnComplete(&MyUtils::EndPlaySound);
    Immortal<Sounds>().current = nameS;
}

void MyUtils::QueueSound(std::string nameS, Action actionEnd) {
    // Only stores the sound; `EndPlaySound` is what takes it out.
    Immortal<Sounds>().queueSound.push_back({std::move(nameS), std::move(actionEnd)});
}

const std::string& MyUtils::curentPlaySound() {
    return Immortal<Sounds>().current;
}

void MyUtils::EndPlaySound() {
    Sounds& sounds = Immortal<Sounds>();
    sounds.current.clear();
    if (sounds.queueSound.empty()) return;
    // Moved into a local and popped before it is played, so the name passed by reference outlives
    // its place in the queue.
    const ItemSound next = std::move(sounds.queueSound.front());
    sounds.queueSound.pop_front();
    PlaySound(next.nameSound, next.EndSoundAction);
}

}  // namespace nursery
