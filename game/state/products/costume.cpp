/*
 * Dresses a baby in a costume and, when asked, plays its reaction. PlaySelectAction first puts the
 * skins on the renderers of the baby's ClothesChangablePerson, then hands over to the reaction
 * clips and the reaction sound, either of which may have nothing to play.
 */
#include "game/state/products/costume.h"

#include "engine/animation/skeleton.h"
#include "framework/core/timing/coroutine_handler.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/products/clothes_changable_person.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

constexpr char kIdleClip[] = "5_Idle";

void Dress(Ref<SpriteRenderer> part, const std::optional<SpriteSkin>& skin) {
    if (part && skin) skin->PutOn(*part);
}

}  // namespace

void Costume::PlaySelectAction(SceneObject& selectionObjectReciever, bool playReaction, bool isIdentityRotation) const {
    if (!_playReactionAnimation) return;
    const auto& person = selectionObjectReciever.Get<ClothesChangablePerson>();
    // The turn is cleared on a copy, so the costume keeps its own rotation for the next wearing.
    std::optional<SpriteSkin> shoes = _shoes;
    if (shoes && isIdentityRotation) shoes->_localRotation = 0;

    Dress(person._headClothes, _headClothes);
    Dress(person._glasses, _glasses);
    Dress(person._body, _bodyClothes);
    Dress(person._leftShoes, shoes);
    Dress(person._rightShoes, shoes);
    Dress(person._tail, _tailClothes);
    if (!playReaction) return;
    PlayReactionClips(selectionObjectReciever);
    PlayReactionSound();
}

void Costume::PlayReactionClips(SceneObject& person) const {
    auto* skeleton = person.Find<Skeleton>();
    const auto& clips = _costumeReactionAnimations._animationsNames;
    // Only an idle baby reacts, so a choice made during a reaction changes the clothes without
    // restarting the clips.
    if (!skeleton || skeleton->CurrentClip() != kIdleClip || clips.empty()) return;
    skeleton->SetClips(clips, /*loopLast=*/false);
    skeleton->QueueClip(kIdleClip);
}

void Costume::PlayReactionSound() const {
    if (_reactionSound._soundName.empty()) return;
    // Must come before StartTimer, or it would cancel the timer set below.
    CoroutineHandler::StopAllOnScene();
    const auto play = [name = _reactionSound._soundName] {
        if (AudioController::IsSoundPlaying(name)) return;
        AudioController::Release(StreamGroup::FX);
        AudioController::PlaySound(name);
    };
    MyUtils::StartTimer(_reactionSound._delay, Unowned(play));
}

}  // namespace nursery
