/*
 * Turns what the minigames ask of the baby into animation clips, sounds and changes to its bones
 * and sprites. Requests such as Angry and Drink play a sequence that returns to idle. State_Event
 * acts on the events named in the clips, and so shows or hides the dummy in time with them.
 */
#include "game/rooms/kitchen/kitchen_person.h"

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::kitchen {
namespace {

constexpr float kKnockTimes[] = {0.1f, 0.3f, 0.6f, 0.9f};
constexpr float kFocusSeconds = 0.2f;
constexpr float kNippleDelay = 0.1f;

}  // namespace

void KitchenPerson::PlayHappyReaction() {
    // Left alone while already playing, so that a repeated call does not restart it.
    if (NameCurrentAnim() != "3_Happy") AddAnim(_happySequence, true);
}

void KitchenPerson::Angry() {
    AddAnim(_angryAnimationsSequence, true);
    for (const float time : kKnockTimes) Invoke([] { AudioController::PlaySound("knockstable"); }, time);
}

float KitchenPerson::Drink(Color drink) {
    AnimMollo().SetBoneColor("Drink", drink);
    AddAnim({"3_BottleDirt", "3_LikeDirt", "3_Idle"}, true);
    return AnimMollo().ClipLength("3_BottleDirt") + AnimMollo().ClipLength("3_LikeDirt");
}

void KitchenPerson::SetEyesFocusObject(Ref<Transform> objectToSet) {
    for (const Ref<BoneTarget>& pupil : _pupils) pupil->target = objectToSet;
}

void KitchenPerson::ChangeFocus(bool focusOnObject, float duration) {
    const float goal = focusOnObject ? 1 : 0;
    for (const Ref<BoneTarget>& pupil : _pupils) {
        // `duration` only chooses between a jump and a tween of kFocusSeconds: 0.15 and 0.1 both
        // take 0.2 seconds.
        if (duration <= 0) {
            pupil->weight = goal;
        } else {
            Tween::Value(pupil->weight, goal, kFocusSeconds,
                         Bind(pupil, [pupil](float weight) { pupil->weight = weight; }));
        }
    }
}

void KitchenPerson::ReactionOnBite() {
    AddAnim("3_Cry", true, true);
    biteMark->Show();
    IsBIttenByMosquito = true;
}

void KitchenPerson::SetBibSkin(int index) {
    // Checked as a signed number, so -1 is turned away before the cast, which would make it a huge
    // index. The happy reaction is skipped too.
    if (index < 0 || index >= std::ssize(_bibSkins)) return;
    const SpriteSkin& skin = _bibSkins[static_cast<std::size_t>(index)].InstrumentSkin();
    skin.PutOn(*_bibRenderer);
    _bibRenderer->transform().SetLocalScale(skin._localScale);
    PlayHappyReaction();
}

void KitchenPerson::State_Event(const TrackEntry&, const std::string& name) {
    PlayEventSound(name);
    if (name == "TurnOnNipple") Invoke([this] { ShowNipple(true); }, kNippleDelay);
    if (name == "TurnOffNipple") ShowNipple(false);
}

}  // namespace nursery::kitchen
