/*
 * Finds a hint by name and uses its index in `_hints` as its number, which then selects the delay,
 * the point and the voice. `Show` picks the kind of hand, and `Enable` either hides a hand or
 * schedules `Appear`.
 */
#include "game/state/hints/room_tutorials.h"

#include "engine/core/log.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/hints/hands.h"
#include "game/state/hints/hints.h"

namespace nursery {

void NamedHints::Show(bool isShow, std::string_view nameObj) {
    const auto hint = std::ranges::find(_hints, nameObj, &Hint::name);
    if (hint == _hints.end()) return;
    const int number = static_cast<int>(hint - _hints.begin());
    switch (hint->hand) {
        case Hand::World: return EnableTutorial(isShow, number);
        case Hand::Swipe: return EnableTutorialSwipe(isShow, number);
        case Hand::Ui: return EnableTutorialUI(isShow, number);
    }
}

void NamedHints::Enable(Ref<SceneObject> hand, bool isShow, int number) {
    OnRequest();
    if (!isShow) return hand->SetActive(false);
    Hints::Schedule(number, Bind(this, [this, hand, number] { Appear(*hand, number); }), _hints.at(number).delay);
}

// Points and hints are matched by index, so `objPoints` must keep the order of `_hints`: hint
// number 2 needs at least three points. A null point shows no hand and plays no voice.
void NamedHints::Appear(SceneObject& hand, int number) {
    if (number >= std::ssize(objPoints)) return Log::Error("The hint \"{}\" has no point", _hints[number].name);
    if (!objPoints[number]) return;
    ShowHandAt(hand, *objPoints[number]);
    if (!_hints[number].voice.empty()) AudioController::PlayVoice(_hints[number].voice);
}

}  // namespace nursery
