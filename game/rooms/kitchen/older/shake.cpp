/*
 * Runs a cooking rig's "Shake" clip in stretches, one for each tap. StartNew prepares the rig and
 * subscribes to its clip events and to the button. ShakeObject then lets the clip run, and
 * State_Event stops it at the next mark through Chack, which opens the way for another tap. The
 * drinks finish when the last mark arrives, while the plate finishes on a timer started by its
 * last tap. EndAnim does the closing steps for each type, and for the blender a second clip
 * reports back to State_Event before the drink counts as ready.
 */
#include "game/rooms/kitchen/older/shake.h"

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/older/constructor.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/rooms/kitchen/older/plate_manager.h"
#include "game/rooms/kitchen/stop_marks.h"
#include "game/state/campaign/free_play.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

constexpr float kStartDelay = 0.2f;
constexpr float kPressedScale = 1.25f;
constexpr float kBlenderVolume = 0.5f;
/// The plate's last stir runs on by itself for this long.
constexpr float kLastStirSeconds = 1.1f;
constexpr float kVanishSeconds = 0.5f;
constexpr float kPourDelay = 2.2f;

void SayUnlessFreePlay(const char* voice) {
    if (!IsFreePlay()) AudioController::PlaySound(voice, StreamGroup::VOICE);
}

KitchenView& View() {
    return *KitchenView::instance;
}

}  // namespace

Event<const std::string&>& Shake::OnEndShake() {
    // One event serves all shakers, so listeners tell them apart by the name it carries.
    return Immortal<Event<const std::string&>>();
}

void Shake::OnEnable() {
    MyUtils::StartTimer(kStartDelay, Bind(this, &Shake::StartNew));
}

void Shake::OnDisable() {
    // The rig is found only in StartNew or SetSkin, so it can still be null if the shaker is
    // disabled before its start delay is over.
    if (anim) anim->OnClipEvent -= Bind(this, &Shake::State_Event);
    Get<Button>().OnClick -= Bind(this, &Shake::ShakeObject);
}

void Shake::StartNew() {
    one = true;
    IsClick = true;
    state = 0;
    transform().SetLocalScale(kPressedScale);
    anim = object().parent()->Get<Skeleton>();
    if (Type == ShakeType::Bottle) SayUnlessFreePlay("tg-20");
    if (Type == ShakeType::Plate) {
        SayUnlessFreePlay("tg-46");
        anim->SetClip("IdleSpoon");
        // The clip is set but frozen, so the rig holds its opening pose until the first tap.
        anim->timeScale = 0;
    }
    if (Type == ShakeType::Blender) {
        SayUnlessFreePlay("tg-71");
        anim->SetClip("IdleCover");
        anim->timeScale = 0;
    }
    // Removing the handler before adding it keeps a single subscription however often StartNew
    // runs. With two, each mark would be handled twice.
    anim->OnClipEvent -= Bind(this, &Shake::State_Event);
    anim->OnClipEvent += Bind(this, &Shake::State_Event);
    Button& btn = Get<Button>();
    btn.OnClick -= Bind(this, &Shake::ShakeObject);
    btn.OnClick += Bind(this, &Shake::ShakeObject);
}

// Returns a reference into the saved record, so that ShakeObject can read and set the flag in one
// exchange.
bool& Shake::TutorialFlag() const {
    TutorialRecord& tutorial = Progress::tutorial();
    switch (Type) {
        case ShakeType::Bottle: return tutorial.IsBootleTutorial;
        case ShakeType::Plate: return tutorial.IsPlateTutorial;
        case ShakeType::Blender: return tutorial.IsBlenderTutorial;
    }
    // The cases above cover the enum; this return serves a value outside it.
    return tutorial.IsBootleTutorial;
}

void Shake::ShakeObject() {
    // Taps are ignored while the clip runs. After the last one nothing sets IsClick again until
    // StartNew, so a finished shaker stays closed.
    if (!IsClick) return;
    IsClick = false;
    if (Type == ShakeType::Bottle) AudioController::PlaySound("shakeBotle");
    if (Type == ShakeType::Blender && anim->timeScale != 1) {
        AudioController::PlaySound("Blender", StreamGroup::FX, kBlenderVolume);
    }
    if (Type == ShakeType::Plate) AudioController::PlaySound("stirSpoon");
    // Only the first tap sets the clip. Later taps just restore the speed, so the clip goes on
    // from its mark instead of from the beginning.
    if (std::exchange(one, false)) {
        if (!std::exchange(TutorialFlag(), true)) Constructor::instanse->OfTutorial();
        anim->SetClip("Shake");
    }
    anim->timeScale = 1;
    // With mark 3 reached, this is the fourth tap. The plate is finished by this timer and not by
    // mark 4, for which State_Event calls EndAnim only for drinks; doing both would serve the
    // porridge twice.
    if (state == stop_marks::kLastMark - 1 && Type == ShakeType::Plate) {
        StartRoutine(Wait(kLastStirSeconds, Bind(this, &Shake::EndAnim)));
    }
}

void Shake::State_Event(const TrackEntry&, const std::string& name) {
    // This comes from the "JuiceToBottle" clip that EndAnim starts for the blender, so it is the
    // blender's real finish.
    if (name == "JuiceToBottleStopAnim") {
        AudioController::StopSound("pourInBotle");
        OnEndShake().Raise(object().name());
        Constructor::instanse->Show(false);
        AudioController::PlaySound("ClickPanelLeftItem");
        View().ConfirmChoosItem();
        return;
    }
    const int mark = stop_marks::StopMarkOf(name);
    if (mark == 1) SayUnlessFreePlay("tg-59");
    if (mark == stop_marks::kLastMark) {
        state = mark;
        if (IsDrink()) EndAnim();
        return;
    }
    // Events that are not stop marks must not pause the clip or open the button.
    if (mark == 0) return;
    state = mark;
    Chack();
}

void Shake::Chack() {
    IsClick = true;
    anim->timeScale = 0;
    if (IsDrink()) AudioController::Release(StreamGroup::FX);
}

void Shake::EndAnim() {
    switch (Type) {
        case ShakeType::Blender:
            View().IsSalfetka = true;
            AudioController::StopSound("Blender");
            anim->SetClip("JuiceToBottle");
            // The sound waits 2.2 seconds into the pouring clip; State_Event stops it when that
            // clip reports its end.
            MyUtils::StartTimer(kPourDelay, Unowned([] { AudioController::PlaySound("pourInBotle"); }));
            return;
        case ShakeType::Plate:
            Constructor::instanse->Show(false);
            View().ConfirmChoosItem();
            AudioController::PlaySound("ClickPanelLeftItem");
            View().ShowParticle("Plate");
            PlateManager::instance->ShowPlate();
            return;
        case ShakeType::Bottle:
            AudioController::StopSound("shakeBotle");
            View().IsSalfetka = true;
            View().ConfirmChoosItem();
            // The bottle is what the child sees of this shaker, so the bottle is what shrinks away.
            Tween::Scale(anim->transform(), 0, kVanishSeconds).OnComplete(Bind(this, &Shake::EndBottle));
            return;
    }
}

// Runs once the bottle has shrunk away, so the constructor stays up during the 0.5 seconds of that
// tween.
void Shake::EndBottle() {
    AudioController::PlaySound("ClickPanelLeftItem");
    Constructor::instanse->Show(false);
    OnEndShake().Raise(object().name());
}

void Shake::SetSkin(const std::string& skin) {
    // A skin may be set before StartNew has run, so the rig is looked up here as well.
    if (!anim) anim = object().parent()->Get<Skeleton>();
    anim->SetSkin(skin);
}

// Both parameters are taken by value because the routine goes on after its caller has returned.
Routine Shake::Wait(float time, Action action) {
    co_await Seconds(time);
    action();
}

}  // namespace nursery::kitchen
